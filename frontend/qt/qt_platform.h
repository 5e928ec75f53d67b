// The platform of the window: Qt's modal boxes, beep and file dialog. The
// file dialog is the desktop's own where the platform offers one; it opens in
// the folder of the file chosen last, in any program and any run, else in the
// core's working folder (remembered_folder.h).
#pragma once

#include <optional>
#include <string>

#include "toolkit/platform.h"

namespace qtfrontend {

class FormWindow;

class QtPlatform : public toolkit::Platform {
 public:
  // The command line is the core's working folder.
  explicit QtPlatform(std::string commandLine) : commandLine_(std::move(commandLine)), workingFolder_(commandLine_) {}

  void SetWindow(FormWindow* window) { window_ = window; }

  void MessageBox(const std::string& title, const std::string& text) override;
  void Beep() override;
  std::optional<std::string> ShowOpenFileDialog(const toolkit::FileDialogSettings& settings) override;
  bool IsExistingRegularFile(const std::string& path) override;
  std::string CommandLineText() override { return commandLine_; }
  std::optional<std::string> ReplaceFile(const std::string& path, const std::string& bytes) override;
  void EndProgram(toolkit::ExitStatus status) override;

  std::optional<toolkit::ExitStatus> ended() const { return ended_; }

 private:
  std::string commandLine_;
  std::string workingFolder_;
  FormWindow* window_ = nullptr;
  std::optional<toolkit::ExitStatus> ended_;
};

}  // namespace qtfrontend
