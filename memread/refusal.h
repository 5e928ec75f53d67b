// The messages of a memory-file read: every problem found, each an error,
// and the warnings about a file that loads all the same. A reader goes on
// after a problem, at its next entry, line or value; a file with any error is
// refused.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "memread/file_text.h"
#include "memread/message_sink.h"

namespace memread {

class Refusal {
 public:
  // Reading stops at this many errors, with one more saying so: a file of
  // garbage is not worth a message per word. Warnings past as many are
  // dropped, with one more saying so; the file still loads.
  static constexpr std::size_t kMostErrors = 1000;
  static constexpr std::size_t kMostWarnings = 1000;

  explicit Refusal(std::string path) : path_(std::move(path)) {}

  // An error about the line, which its box names.
  void AtLine(long line, const std::string& text);
  // An error about the whole file.
  void OfFile(const std::string& text);
  // A warning about the line: the file loads all the same.
  void WarningAtLine(long line, const std::string& text);

  // A word of the file too long for any meaning; reading stops at it.
  void TooLong(long line, const FileText& word) {
    AtLine(line, Quoted(word) + " is longer than " + std::to_string(FileText::kKeptCharacters) + " characters");
    Stop();
  }
  // Nothing more of the file is worth reading.
  void Stop() { stopped_ = true; }

  bool refused() const { return errors_ > 0; }
  // The first error found; nullptr for none.
  const toolkit::FileMessage* FirstError() const;
  bool stopped() const { return stopped_; }

  // Drops every message: the file turned out to be of another kind.
  void Clear() {
    messages_.clear();
    errors_ = 0;
  }
  // Drops every message but the first error found, which, when given, gets
  // the new text as a message about the whole file.
  void KeepFirstError(const std::string* wholeFileText);

  // Every message, in line order; those about the whole file first.
  std::vector<toolkit::FileMessage> Messages() const;
  // Gives each message to the sink, in line order.
  void Report(const MessageSink& sink) const;

 private:
  void Add(toolkit::FileMessage message);

  std::string path_;
  std::vector<toolkit::FileMessage> messages_;
  std::size_t errors_ = 0;
  std::size_t warnings_ = 0;
  bool stopped_ = false;
};

}  // namespace memread
