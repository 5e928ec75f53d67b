// Passes the reader's messages on to the message sink, one each, with the
// line of the file each is about.
#pragma once

#include <string>
#include <utility>

#include "memread/file_text.h"
#include "memread/message_sink.h"

namespace coe {

using memread::MessageSink;
using memread::Quoted;

inline constexpr char kLineFeed = '\n';
inline constexpr long kWholeFile = 0;

class Reporter {
 public:
  Reporter(const MessageSink& sink, std::string path) : sink_(sink), path_(std::move(path)) {}

  // A message about a line, or about the whole file when the line is kWholeFile.
  void Show(long line, const std::string& text) { sink_({.path = path_, .line = line, .text = text}); }
  // A message about a line that its box names: "error on line n of file
  // <path>", a line feed, then the rest.
  void ShowWithLinePrefix(long line, const std::string& rest) {
    sink_({.path = path_, .line = line, .text = rest, .boxNamesLine = true});
  }

 private:
  const MessageSink& sink_;
  std::string path_;
};

}  // namespace coe
