/*
 * Turns file messages into message-box text: one message on its own, or the errors of a list on
 * separate lines, capped by kShownInBox.
 */
#include "toolkit/file_message.h"

namespace toolkit {

std::string BoxText(const FileMessage& message) {
  if (!message.boxNamesLine) return message.text;
  return "error on line " + std::to_string(message.line) + " of file " + message.path + "\n" + message.text;
}

std::string BoxText(const std::vector<FileMessage>& messages) {
  std::string text;
  std::size_t errors = 0;
  for (const auto& message : messages) {
    if (message.severity != FileMessage::Severity::Error) continue;
    // Errors past the cap are still counted, so 23 errors show 20 and end with "... and 3 more".
    if (++errors > kShownInBox) continue;
    if (!text.empty()) text += '\n';
    text += BoxText(message);
  }
  if (errors > kShownInBox) text += "\n... and " + std::to_string(errors - kShownInBox) + " more";
  return text;
}

}  // namespace toolkit
