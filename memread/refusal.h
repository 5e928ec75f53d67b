// The one message a refused memory file gets: the first problem found. The
// readers stop there.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "memread/file_text.h"
#include "memread/message_sink.h"

namespace memread {

class Refusal {
 public:
  explicit Refusal(std::string path) : path_(std::move(path)) {}

  // "error on line N of file PATH", a line feed, then the text.
  void AtLine(long line, const std::string& text) {
    if (message_) return;
    message_ = FileMessage{line, "error on line " + std::to_string(line) + " of file " + path_ + "\n" + text};
  }
  // A message about the whole file: the text alone.
  void OfFile(const std::string& text) {
    if (!message_) message_ = FileMessage{0, text};
  }

  // A word of the file too long for any meaning; reading stops at it.
  void TooLong(long line, const FileText& word) {
    AtLine(line, Quoted(word) + " is longer than " + std::to_string(FileText::kKeptCharacters) + " characters");
  }

  bool refused() const { return message_.has_value(); }
  const std::optional<FileMessage>& message() const { return message_; }

 private:
  std::string path_;
  std::optional<FileMessage> message_;
};

}  // namespace memread
