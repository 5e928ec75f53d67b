/*
 * Holds a text for messages, shown cut to kQuotedCharacters characters plus "..." when longer.
 */
#include "coe/file_text.h"

namespace coe {

FileText::FileText(std::string_view text) {
  Append(text);
}

std::string FileText::Shown() const {
  if (length_ <= kQuotedCharacters) return kept_;
  return kept_.substr(0, kQuotedCharacters) + "...";
}

}  // namespace coe
