/*
 * Gathers a read's errors and warnings under the refusal's path and caps them: warnings past
 * kMostWarnings leave one notice, and the kMostErrors-th error adds a closing message and stops
 * reading, after which nothing more is added. Messages come back stably sorted by line, so
 * messages on the same line keep the order they were found in.
 */
#include "memread/refusal.h"

#include <algorithm>

namespace memread {

void Refusal::AtLine(long line, const std::string& text) {
  Add({.path = path_, .line = line, .text = text, .boxNamesLine = true});
}

void Refusal::OfFile(const std::string& text) {
  Add({.path = path_, .text = text});
}

void Refusal::WarningAtLine(long line, const std::string& text) {
  Add({.path = path_,
       .line = line,
       .text = text,
       .boxNamesLine = true,
       .severity = toolkit::FileMessage::Severity::Warning});
}

void Refusal::Add(toolkit::FileMessage message) {
  if (stopped_) return;
  const bool error = message.severity == toolkit::FileMessage::Severity::Error;
  const long line = message.line;
  // Only warnings are counted here; the first one over the cap becomes the notice, keeping its own
  // path and line, and later ones are dropped.
  if (!error && ++warnings_ > kMostWarnings) {
    if (warnings_ == kMostWarnings + 1) {
      message.text = "more warnings: only the first " + std::to_string(kMostWarnings) + " are given";
      messages_.push_back(std::move(message));
    }
    return;
  }
  messages_.push_back(std::move(message));
  if (error && ++errors_ == kMostErrors) {
    messages_.push_back({.path = path_,
                         .line = line,
                         .text = std::to_string(kMostErrors) + " problems: reading stops here",
                         .boxNamesLine = line > 0});
    Stop();
  }
}

const toolkit::FileMessage* Refusal::FirstError() const {
  const auto first = std::find_if(messages_.begin(), messages_.end(), [](const toolkit::FileMessage& message) {
    return message.severity == toolkit::FileMessage::Severity::Error;
  });
  return first == messages_.end() ? nullptr : &*first;
}

void Refusal::KeepFirstError(const std::string* wholeFileText) {
  const toolkit::FileMessage* first = FirstError();
  if (first == nullptr) return;
  toolkit::FileMessage kept = *first;
  // When a text is given, the kept error loses its line and becomes a message about the whole
  // file.
  if (wholeFileText) kept = {.path = path_, .text = *wholeFileText};
  messages_ = {kept};
  errors_ = 1;
}

std::vector<toolkit::FileMessage> Refusal::Messages() const {
  std::vector<toolkit::FileMessage> messages = messages_;
  std::stable_sort(messages.begin(), messages.end(),
                   [](const toolkit::FileMessage& a, const toolkit::FileMessage& b) { return a.line < b.line; });
  return messages;
}

void Refusal::Report(const MessageSink& sink) const {
  if (!sink) return;
  for (const auto& message : Messages()) sink(message);
}

}  // namespace memread
