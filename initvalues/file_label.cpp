#include "initvalues/file_label.h"

#include <cstddef>
#include <vector>

#include "memformats/file_format.h"
#include "rules/utf8_text.h"

namespace initvalues {

namespace {

constexpr std::size_t kLongestCaption = 35;
constexpr std::size_t kKeptHead = 20;
constexpr std::size_t kKeptTail = 15;

// Byte offsets at which the characters of a well-formed UTF-8 text start;
// empty when the text is not well-formed UTF-8.
std::vector<std::size_t> Utf8CharacterStarts(const std::string& text) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = rules::Utf8CharacterLength(text, i);
    if (length == 0) return {};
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

void ShowInFileLabel(toolkit::Control& label, const std::string& caption) {
  const std::string shown = ShortenedForLabel(caption);
  label.setCaption(shown);
  label.setToolTip(shown == caption ? "" : caption);
}

std::string FormatCaption(const std::string& path) {
  // Named by the extension alone: a format that claims some files of an
  // extension is named as that extension's format, and the file is not read again.
  const memformats::FileFormat* named = memformats::FormatNamedBy(path);
  return std::string((named != nullptr ? *named : memformats::Formats().front()).extensions.front()) + " file";
}

}  // namespace initvalues
