#include "coe/file_text.h"

namespace coe {

char UpperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string UpperCase(std::string text) {
  for (char& c : text) c = UpperCase(c);
  return text;
}

FileText::FileText(std::string_view text) {
  for (const char c : text) Append(c);
}

void FileText::Append(char c) {
  if (kept_.size() < kKeptCharacters) {
    kept_ += c;
  } else {
    beyondKept_.set(static_cast<unsigned char>(c));
  }
  ++length_;
}

std::string FileText::Shown() const {
  if (length_ <= kQuotedCharacters) return kept_;
  return kept_.substr(0, kQuotedCharacters) + "...";
}

}  // namespace coe
