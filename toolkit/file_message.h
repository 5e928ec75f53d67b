// A message about a file read into a dialog, kept as a value: the file, the
// line it is about and what is wrong. Each audience renders it once: the
// dialogs' message box (BoxText), memfile's "FILE:LINE: text" and JSON.
#pragma once

#include <string>
#include <vector>

namespace toolkit {

struct FileMessage {
  enum class Severity { Error, Warning };

  std::string path;  // the file as the load command named it
  long line = 0;     // the line of the file it is about; 0 for the whole file
  std::string text;  // what is wrong, without the file or the line
  // The dialogs' box names the line ("error on line N of file PATH" above the
  // text); the coefficient-file reader's message about a data value is about
  // a line that its box does not name.
  bool boxNamesLine = false;
  Severity severity = Severity::Error;

  bool operator==(const FileMessage&) const = default;
};

// The text of the dialogs' message box: "error on line N of file PATH", a
// line feed and the text when the box names the line; else the text alone.
std::string BoxText(const FileMessage& message);

// The one box for the errors among the messages: each one's box text on its
// own lines, the first kShownInBox of them, then "... and N more". "" when
// there is no error.
inline constexpr std::size_t kShownInBox = 20;
std::string BoxText(const std::vector<FileMessage>& messages);

}  // namespace toolkit
