// The platform of batch mode: no window; message boxes are written out, the
// file-open dialog is answered by the command line.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "toolkit/platform.h"

namespace batch {

class BatchPlatform : public toolkit::Platform {
 public:
  BatchPlatform(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}

  void Configure(std::string folder, bool json) {
    folder_ = std::move(folder);
    json_ = json;
  }

  void MessageBox(const std::string& title, const std::string& text) override;
  void Beep() override {}
  std::optional<std::string> ShowOpenFileDialog(const toolkit::FileDialogSettings& settings) override;
  bool IsExistingRegularFile(const std::string& path) override;
  std::string CommandLineText() override { return folder_; }
  std::optional<std::string> ReplaceFile(const std::string& path, const std::string& bytes) override;
  void EndProgram(toolkit::ExitStatus status) override { ended_ = status; }

  // The path the next file-open dialog returns; nothing means cancelled.
  void AnswerNextFileDialog(std::string path) { fileDialogAnswer_ = std::move(path); }
  std::optional<toolkit::ExitStatus> ended() const { return ended_; }
  int boxesShown() const { return boxesShown_; }

 private:
  std::string folder_;
  bool json_ = false;
  std::ostream& out_;
  std::ostream& err_;
  std::optional<std::string> fileDialogAnswer_;
  std::optional<toolkit::ExitStatus> ended_;
  int boxesShown_ = 0;
};

}  // namespace batch
