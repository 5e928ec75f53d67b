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

  // A message about the line, which its box names.
  void AtLine(long line, const std::string& text) {
    if (!message_) message_ = toolkit::FileMessage{.path = path_, .line = line, .text = text, .boxNamesLine = true};
  }
  // A message about the whole file.
  void OfFile(const std::string& text) {
    if (!message_) message_ = toolkit::FileMessage{.path = path_, .text = text};
  }

  // A word of the file too long for any meaning; reading stops at it.
  void TooLong(long line, const FileText& word) {
    AtLine(line, Quoted(word) + " is longer than " + std::to_string(FileText::kKeptCharacters) + " characters");
  }

  bool refused() const { return message_.has_value(); }
  const std::optional<toolkit::FileMessage>& message() const { return message_; }

 private:
  std::string path_;
  std::optional<toolkit::FileMessage> message_;
};

}  // namespace memread
