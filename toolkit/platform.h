// The one seam between the dialog procedures and everything outside them:
// modal boxes, the beep, the file-open dialog, the file system and the process.
// The Qt window, batch mode and the tests each implement it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "toolkit/file_message.h"

namespace toolkit {

struct FileFilter {
  std::string description;  // "Coefficient Files (*.coe)"
  std::string pattern;      // "*.coe"
};

struct FileDialogSettings {
  std::vector<FileFilter> filters;
  int selectedFilter = 1;  // counted from 1
  std::string initialName;
};

// Exit statuses shared by every front end.
enum class ExitStatus : int {
  Done = 0,           // generated, or cancelled as asked
  Refused = 1,        // Generate showed its message, or a file was not loaded
  Usage = 2,          // bad command line
  HandOffFailed = 3,  // the hand-off file could not be written
  NoDisplay = 4,      // host mode where no window can open
  OutputFailed = 5,   // standard output could not be written
  Unexpected = 6,     // an unexpected error; the hand-off file is left as it was
};

class Platform {
 public:
  virtual ~Platform() = default;

  // Modal box with only an OK button and no icon; line feeds break lines.
  virtual void MessageBox(const std::string& title, const std::string& text) = 0;
  // The messages about a file read into the dialog, in line order: the
  // errors of a refused file, or the warnings about one that loads. A front
  // end that points at files and lines (memfile) keeps every message; the
  // others show the errors in one box and pass over the warnings.
  virtual void FileMessages(const std::string& title, const std::vector<FileMessage>& messages) {
    const std::string text = BoxText(messages);
    if (!text.empty()) MessageBox(title, text);
  }
  virtual void Beep() = 0;
  // The chosen path, or nothing when the user cancelled.
  virtual std::optional<std::string> ShowOpenFileDialog(const FileDialogSettings& settings) = 0;
  // True for an existing regular file; false for folders, special files and missing paths.
  virtual bool IsExistingRegularFile(const std::string& path) = 0;
  // Everything after the program's name on the command line.
  virtual std::string CommandLineText() = 0;
  // Replaces the whole file commit-or-nothing; returns a description of the
  // failure, or nothing on success.
  virtual std::optional<std::string> ReplaceFile(const std::string& path, const std::string& bytes) = 0;
  // Ends the program at once; the calling procedure returns right after.
  virtual void EndProgram(ExitStatus status) = 0;
};

}  // namespace toolkit
