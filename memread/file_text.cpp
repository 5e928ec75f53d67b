/*
 * Builds a file text from a whole string and shows it for messages, cut at kQuotedCharacters and
 * marked "...".
 */
#include "memread/file_text.h"

namespace memread {

FileText::FileText(std::string_view text) {
  Append(text);
}

std::string FileText::Shown() const {
  if (length_ <= kQuotedCharacters) return kept_;
  return kept_.substr(0, kQuotedCharacters) + "...";
}

std::string Quoted(const FileText& text) {
  return '"' + text.Shown() + '"';
}

}  // namespace memread
