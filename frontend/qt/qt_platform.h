// The platform of the window: Qt's modal boxes, beep and file dialog.
#pragma once

#include <optional>
#include <string>

#include "toolkit/platform.h"

namespace qtfrontend {

class FormWindow;

class QtPlatform : public toolkit::Platform {
 public:
  explicit QtPlatform(std::string commandLine) : commandLine_(std::move(commandLine)) {}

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
  FormWindow* window_ = nullptr;
  std::optional<toolkit::ExitStatus> ended_;
};

}  // namespace qtfrontend
