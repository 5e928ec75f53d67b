#include "coe/file_text.h"

namespace coe {

std::string UpperCase(std::string text) {
  for (char& c : text) c = UpperCase(c);
  return text;
}

FileText::FileText(std::string_view text) {
  for (const char c : text) Append(c);
}

std::string FileText::Shown() const {
  if (length_ <= kQuotedCharacters) return kept_;
  return kept_.substr(0, kQuotedCharacters) + "...";
}

}  // namespace coe
