// The one message a refused memory file gets: the first problem found. The
// readers stop there.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "coe/file_text.h"
#include "coe/message_sink.h"
#include "coe/reporter.h"

namespace memformats {

class Refusal {
 public:
  explicit Refusal(std::string path) : path_(std::move(path)) {}

  // "error on line N of file PATH", a line feed, then the text.
  void AtLine(long line, const std::string& text) {
    if (message_) return;
    message_ = coe::FileMessage{line, "error on line " + std::to_string(line) + " of file " + path_ + "\n" + text};
  }
  // A message about the whole file: the text alone.
  void OfFile(const std::string& text) {
    if (!message_) message_ = coe::FileMessage{0, text};
  }

  // A word of the file too long for any meaning; reading stops at it.
  void TooLong(long line, const coe::FileText& word) {
    AtLine(line,
           coe::Quoted(word) + " is longer than " + std::to_string(coe::FileText::kKeptCharacters) + " characters");
  }

  bool refused() const { return message_.has_value(); }
  const std::optional<coe::FileMessage>& message() const { return message_; }

 private:
  std::string path_;
  std::optional<coe::FileMessage> message_;
};

}  // namespace memformats
