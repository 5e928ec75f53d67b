// What a memory-file reader says about a file: one message each, in order.
#pragma once

#include <functional>
#include <string>

namespace memread {

struct FileMessage {
  long line = 0;     // the line of the file the message is about; 0 when it is about the whole file
  std::string text;  // the whole text of the message box, "error on line N of file PATH" prefix included
};

using MessageSink = std::function<void(const FileMessage&)>;

}  // namespace memread
