// A dialog with two buttons, for testing what the front ends do around any
// dialog: its default button (not named "CmdGenerate") generates, its cancel
// button cancels, and Form_Load can be made to throw.
#pragma once

#include <stdexcept>
#include <string>

#include "rules/handoff_file.h"
#include "toolkit/dialog.h"

namespace testsupport {

class PlantedForm : public toolkit::Form {
 public:
  PlantedForm() : Form({.name = "FrmPlanted", .caption = "Planted", .width = 2000, .height = 1000}) {}
  toolkit::Control& Go = add({.kind = toolkit::ControlKind::CommandButton, .name = "Go", .isDefault = true});
  toolkit::Control& Stop = add({.kind = toolkit::ControlKind::CommandButton, .name = "Stop", .isCancel = true});
};

class PlantedDialog : public toolkit::Dialog {
 public:
  PlantedDialog(toolkit::Platform& platform, std::string failure) : platform_(platform), failure_(std::move(failure)) {
    form_.Go.Click = [this] { End({"GENERATED=1"}); };
    form_.Stop.Click = [this] { End(rules::CancelledLines()); };
  }

  toolkit::Form& form() override { return form_; }
  void Form_Load() override {
    if (!failure_.empty()) throw std::runtime_error(failure_);
    rules::WriteCancelledFile(platform_, AppTitle(), Path());
  }
  toolkit::SnapshotObject StateSnapshot() const override { return {}; }
  std::string AppTitle() const override { return "planted"; }

 private:
  std::string Path() { return rules::ArgsFilePathFor(platform_.CommandLineText()); }
  void End(const std::vector<std::string>& lines) {
    if (rules::WriteHandOffFile(platform_, AppTitle(), Path(), lines)) platform_.EndProgram(toolkit::ExitStatus::Done);
  }

  toolkit::Platform& platform_;
  std::string failure_;
  PlantedForm form_;
};

// Makes a PlantedDialog whose Form_Load throws failure, unless it is empty.
inline toolkit::DialogFactory PlantedDialogFactory(const std::string& failure = "") {
  return [failure](toolkit::Platform& platform) { return std::make_unique<PlantedDialog>(platform, failure); };
}

}  // namespace testsupport
