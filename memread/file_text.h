// A text taken from a memory file (a keyword, a value, a whole line).
// Texts of up to kKeptCharacters are kept whole, far longer than any legal
// value; of a longer text only its first characters, its length and the set
// of characters that follow them are kept, so that a file of any size is read
// in bounded memory and "does every character pass?" still has an exact answer.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "rules/ascii_text.h"

namespace memread {

class FileText {
 public:
  static constexpr std::size_t kKeptCharacters = 256;
  // Messages quote at most this many characters of a file text, then "...".
  static constexpr std::size_t kQuotedCharacters = 200;

  FileText() = default;
  explicit FileText(std::string_view text);

  void Append(char c) {
    if (kept_.size() < kKeptCharacters) {
      kept_ += c;
    } else {
      beyondKept_[static_cast<unsigned char>(c)] = true;
    }
    ++length_;
  }
  // Appends a run of characters as they are, or in upper case.
  void Append(std::string_view run) {
    AppendEach(run, [](char c) { return c; });
  }
  void AppendUpperCase(std::string_view run) {
    AppendEach(run, [](char c) { return rules::ascii::UpperCase(c); });
  }
  // Empty again, as if newly made.
  void Clear() {
    // Only a text longer than the kept characters has marked any.
    if (OverLong()) beyondKept_.fill(false);
    kept_.clear();
    length_ = 0;
  }

  std::uint64_t Length() const { return length_; }
  bool Empty() const { return length_ == 0; }
  // Longer than kKeptCharacters: Kept() is then only the start of the text.
  bool OverLong() const { return length_ > kKeptCharacters; }
  const std::string& Kept() const { return kept_; }
  // Exactly this text.
  bool Is(std::string_view text) const { return !OverLong() && kept_ == text; }
  // The text as a message shows it: whole up to kQuotedCharacters, else cut
  // there and followed by "...".
  std::string Shown() const;

  template <typename Predicate>
  bool AllCharacters(Predicate passes) const {
    for (const char c : kept_) {
      if (!passes(c)) return false;
    }
    if (!OverLong()) return true;
    for (std::size_t code = 0; code < beyondKept_.size(); ++code) {
      if (beyondKept_[code] && !passes(static_cast<char>(code))) return false;
    }
    return true;
  }

 private:
  template <typename Transform>
  void AppendEach(std::string_view run, Transform transform) {
    const std::size_t at = kept_.size();
    const std::size_t keep = std::min(run.size(), kKeptCharacters - at);
    kept_.append(run.data(), keep);
    for (std::size_t i = at; i < kept_.size(); ++i) kept_[i] = transform(kept_[i]);
    for (const char c : run.substr(keep)) beyondKept_[static_cast<unsigned char>(transform(c))] = true;
    length_ += run.size();
  }

  std::string kept_;
  std::uint64_t length_ = 0;
  std::array<bool, 256> beyondKept_{};  // by character code; bytes rather than bits, as they are set in a hot loop
};

// A file text between double quotes, as messages quote it.
std::string Quoted(const FileText& text);

}  // namespace memread
