#include "toolkit/file_message.h"

namespace toolkit {

std::string BoxText(const FileMessage& message) {
  if (!message.boxNamesLine) return message.text;
  return "error on line " + std::to_string(message.line) + " of file " + message.path + "\n" + message.text;
}

}  // namespace toolkit
