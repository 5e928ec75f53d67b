// The layout of every program's --help: lists of names, each with its
// description wrapped beside them, laid out as the help has always been.
#pragma once

#include <string>
#include <vector>

namespace batch {

struct HelpEntry {
  std::vector<std::string> names;  // one a line, in the name column
  std::string description;
};

// The text's lines (a line feed ends one), each wrapped at blanks into lines
// of at most width characters, as many words on each as fit; a word longer
// than a line is cut.
std::vector<std::string> Wrapped(const std::string& text, int width);

// Each entry as two blanks, its names one a line left-justified in a column of
// nameWidth, a blank, and the description wrapped so that no line is longer
// than lineWidth. Names left over when the description has ended stand on
// lines of their own.
std::string HelpList(const std::vector<HelpEntry>& entries, int nameWidth, int lineWidth);

// The names of an entry cut into pieces that fit a column of nameWidth.
std::vector<std::string> CutToWidth(const std::string& names, int nameWidth);

// Words listed in a sentence: ListedWith({"a", "b", "c"}, "or") is "a, b or c".
std::string ListedWith(const std::vector<std::string>& words, const std::string& conjunction);

}  // namespace batch
