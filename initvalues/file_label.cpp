#include "initvalues/file_label.h"

#include <cstddef>
#include <vector>

namespace initvalues {

namespace {

constexpr std::size_t kLongestCaption = 35;
constexpr std::size_t kKeptHead = 20;
constexpr std::size_t kKeptTail = 15;

// Byte offsets at which the characters of a valid UTF-8 text start; empty
// when the text is not valid UTF-8.
std::vector<std::size_t> Utf8CharacterStarts(const std::string& text) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 1;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4;
    else if (lead >= 0x80) return {};
    if (i + length > text.size()) return {};
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return {};
    }
    starts.push_back(i);
    i += length;
  }
  return starts;
}

}  // namespace

std::string ShortenedForLabel(const std::string& caption) {
  auto starts = Utf8CharacterStarts(caption);
  if (starts.empty()) {
    starts.resize(caption.size());
    for (std::size_t i = 0; i < caption.size(); ++i) starts[i] = i;
  }
  if (starts.size() <= kLongestCaption) return caption;
  return caption.substr(0, starts[kKeptHead]) + "..." + caption.substr(starts[starts.size() - kKeptTail]);
}

}  // namespace initvalues
