// Shows the reader's messages: one modal box each, under the program's title.
#pragma once

#include <string>
#include <utility>

#include "coe/file_text.h"
#include "toolkit/platform.h"

namespace coe {

inline constexpr char kLineFeed = '\n';
inline constexpr char kQuote = '"';

class Reporter {
 public:
  Reporter(toolkit::Platform& platform, std::string title, std::string path)
      : platform_(platform), title_(std::move(title)), path_(std::move(path)) {}

  void Show(const std::string& text) { platform_.MessageBox(title_, text); }

  // "error on line n of file <path>", then a line feed.
  std::string LinePrefix(long line) const {
    return "error on line " + std::to_string(line) + " of file " + path_ + kLineFeed;
  }

 private:
  toolkit::Platform& platform_;
  std::string title_;
  std::string path_;
};

// A file text between double quotes, as messages quote it.
inline std::string Quoted(const FileText& text) { return kQuote + text.Shown() + kQuote; }

}  // namespace coe
