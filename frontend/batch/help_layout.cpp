/*
 * Lays out help text. Wrapped breaks text into lines of a given width; HelpList puts each entry's
 * names in a padded column beside its wrapped description; CutToWidth splits names to that column
 * beforehand; ListedWith joins words into a sentence.
 */
#include "frontend/batch/help_layout.h"

#include <algorithm>

namespace batch {

namespace {

const std::string kIndent = "  ";

// Pads to width; a longer text comes back whole, so names must be cut before they reach HelpList.
std::string LeftJustified(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

}  // namespace

std::vector<std::string> Wrapped(const std::string& text, int width) {
  const auto limit = static_cast<std::size_t>(std::max(width, 1));
  std::vector<std::string> lines;
  std::size_t lineStart = 0;
  // The <= makes an empty text one empty line, and a trailing line feed adds one more empty line;
  // a width below 1 counts as 1.
  while (lineStart <= text.size()) {
    const std::size_t lineEnd = std::min(text.find('\n', lineStart), text.size());
    std::string line;
    std::size_t wordStart = lineStart;
    while (wordStart <= lineEnd) {
      const std::size_t wordEnd = std::min(text.find(' ', wordStart), lineEnd);
      const std::string word = text.substr(wordStart, wordEnd - wordStart);
      if (wordStart == lineStart) {
        line = word;
      } else if (line.size() + 1 + word.size() <= limit) {
        line += ' ' + word;
      } else {
        lines.push_back(line);
        line = word;
      }
      // A line still over the limit loses full-width pieces from its front: "abcdefghij" at width
      // 5 gives "abcde" here and keeps "fghij".
      for (; line.size() > limit; line.erase(0, limit)) lines.push_back(line.substr(0, limit));
      wordStart = wordEnd + 1;
    }
    lines.push_back(line);
    lineStart = lineEnd + 1;
  }
  return lines;
}

std::string HelpList(const std::vector<HelpEntry>& entries, int nameWidth, int lineWidth) {
  std::string text;
  for (const HelpEntry& entry : entries) {
    // With lineWidth 79 and nameWidth 11, descriptions wrap at 79 - (2 + 11 + 1) = 65.
    const int descriptionWidth = lineWidth - (static_cast<int>(kIndent.size()) + nameWidth + 1);
    const std::vector<std::string> lines =
        entry.description.empty() ? std::vector<std::string>() : Wrapped(entry.description, descriptionWidth);
    for (std::size_t i = 0; i < std::max(lines.size(), entry.names.size()); ++i) {
      const std::string name = i < entry.names.size() ? entry.names[i] : "";
      if (i < lines.size()) {
        text += kIndent + LeftJustified(name, static_cast<std::size_t>(nameWidth)) + ' ' + lines[i] + '\n';
      } else {
        // Rows past the end of the description are not padded, so they end without blanks.
        text += kIndent + name + '\n';
      }
    }
  }
  return text;
}

std::vector<std::string> CutToWidth(const std::string& names, int nameWidth) {
  std::vector<std::string> pieces;
  // The loop steps by nameWidth, which must be above zero; empty names give no piece.
  for (std::size_t start = 0; start < names.size(); start += static_cast<std::size_t>(nameWidth)) {
    pieces.push_back(names.substr(start, static_cast<std::size_t>(nameWidth)));
  }
  return pieces;
}

std::string ListedWith(const std::vector<std::string>& words, const std::string& conjunction) {
  std::string text;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) text += i + 1 == words.size() ? ' ' + conjunction + ' ' : ", ";
    text += words[i];
  }
  return text;
}

}  // namespace batch
