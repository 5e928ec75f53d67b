// A platform for tests: records every box, beep and file write, answers the
// file-open dialog from a queue, and can be told to fail writes.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/platform.h"

namespace testsupport {

struct ShownBox {
  std::string title;
  std::string text;
  bool operator==(const ShownBox&) const = default;
};

class RecordingPlatform : public toolkit::Platform {
 public:
  explicit RecordingPlatform(std::string commandLine = "C:/work") : commandLine_(std::move(commandLine)) {}

  void MessageBox(const std::string& title, const std::string& text) override { boxes.push_back({title, text}); }
  void Beep() override { ++beeps; }
  std::optional<std::string> ShowOpenFileDialog(const toolkit::FileDialogSettings& settings) override;
  bool IsExistingRegularFile(const std::string& path) override;
  std::string CommandLineText() override { return commandLine_; }
  std::optional<std::string> ReplaceFile(const std::string& path, const std::string& bytes) override;
  void EndProgram(toolkit::ExitStatus status) override { ended = status; }

  // The texts of the boxes shown so far.
  std::vector<std::string> texts() const;

  std::vector<ShownBox> boxes;
  int beeps = 0;
  std::optional<toolkit::ExitStatus> ended;
  std::map<std::string, std::string> files;                  // what ReplaceFile wrote
  std::optional<std::string> failWritesWith;                 // set to make ReplaceFile fail
  std::deque<std::optional<std::string>> fileDialogAnswers;  // nullopt: cancelled
  std::vector<toolkit::FileDialogSettings> fileDialogsShown;
  bool useRealFileSystem = true;           // IsExistingRegularFile asks the real file system
  std::vector<std::string> existingFiles;  // used when useRealFileSystem is false

 private:
  std::string commandLine_;
};

}  // namespace testsupport
