/*
 * Scans memory text one character at a time across the blocks the file stream hands over, so its
 * state must survive a block boundary. That state is the current mode, a slash that may start a
 * comment, a star inside a block comment and the word being built. Each finished word is judged at
 * once: "@" words move the next address, others store a value there and advance it. Problems go to
 * the shared Refusal and scanning goes on until it says stop. EndFile must be called after the
 * last block to close the final word.
 */
#include "mem/mem_scanner.h"

#include <optional>

#include "memread/digits.h"
#include "memread/file_text.h"
#include "rules/number_text.h"

namespace mem {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\v';
}

bool IsFourState(char c) {
  return c == 'x' || c == 'X' || c == 'z' || c == 'Z';
}

// The digits of a hexadecimal word, upper case, without the underscores that
// may stand between them (as in hardware description language numbers); none
// when the word is not such a number. With fourState, x and z digits are
// taken as 0 and counted.
std::optional<std::string> HexDigits(std::string_view word, bool fourState = false, int* fourStateDigits = nullptr) {
  // With fourState false an x or z fails this test and returns early, so fourStateDigits is only
  // dereferenced when fourState is true.
  const auto isDigit = [fourState](char c) { return memread::DigitValue(c, 16) >= 0 || (fourState && IsFourState(c)); };
  if (word.empty() || !isDigit(word.front())) return std::nullopt;
  std::string digits;
  for (const char c : word) {
    // An underscore is skipped anywhere but first, because the first character must pass the digit
    // test on the line above.
    if (c == '_') continue;
    if (!isDigit(c)) return std::nullopt;
    if (IsFourState(c)) {
      ++*fourStateDigits;
      digits += '0';
    } else {
      digits += rules::ascii::UpperCase(c);
    }
  }
  return digits;
}

}  // namespace

MemScanner::MemScanner(std::uint32_t depth, memread::Refusal& refusal) : refusal_(refusal), depth_(depth) {
  // Addresses the file never reaches read back as "0".
  values_.fill("0");
}

void MemScanner::Feed(std::string_view block) {
  text_.Start(block);
  char c = 0;
  while (!refusal_.stopped()) {
    // A comment is passed over in bulk up to the character that may end it.
    if (mode_ == Mode::LineComment) {
      // Line ends passed in bulk are still counted, so later words report the right line.
      line_ += static_cast<long>(text_.PassCommentLines('/', '/').lineEnds);
    } else if (mode_ == Mode::BlockComment && !afterStar_) {
      line_ += static_cast<long>(text_.PassTo('*').lineEnds);
    } else if (mode_ == Mode::Words && !pendingSlash_ && text_.Take('/', '/')) {
      // What FeedCharacter makes of "//", taken at once.
      EndWord();
      mode_ = Mode::LineComment;
      afterStar_ = false;
      commentLine_ = line_;
      continue;
    }
    if (!text_.Next(c)) return;
    FeedCharacter(c);
  }
}

void MemScanner::FeedCharacter(char c) {
  switch (mode_) {
    case Mode::LineComment:
      if (c == '\n') mode_ = Mode::Words;
      break;
    case Mode::BlockComment:
      if (afterStar_ && c == '/') mode_ = Mode::Words;
      afterStar_ = c == '*';
      break;
    case Mode::Words:
      FeedWord(c);
      break;
  }
  // The newline is counted after its character is handled, so a word ended by it keeps the line it
  // began on.
  if (c == '\n') ++line_;
}

void MemScanner::FeedWord(char c) {
  // A slash not followed by "/" or "*" becomes part of the word, as in "1/2", which the value
  // check then refuses.
  if (pendingSlash_) {
    pendingSlash_ = false;
    if (c == '/' || c == '*') {
      EndWord();
      mode_ = c == '/' ? Mode::LineComment : Mode::BlockComment;
      afterStar_ = false;
      commentLine_ = line_;
      return;
    }
    Append('/');
  }
  if (IsBlank(c)) {
    EndWord();
  } else if (c == '/') {
    pendingSlash_ = true;
  } else {
    Append(c);
  }
}

void MemScanner::Append(char c) {
  // The line is taken from the word's first character.
  if (word_.Empty()) wordLine_ = line_;
  word_.Append(c);
  if (word_.OverLong()) refusal_.TooLong(wordLine_, word_);
}

void MemScanner::EndWord() {
  // After the refusal stops, later words are no longer judged.
  if (word_.Empty() || refusal_.stopped()) return;
  if (word_.Kept().front() == '@') {
    TakeAddress();
  } else {
    TakeValue();
  }
  word_.Clear();
}

void MemScanner::TakeAddress() {
  const auto digits = HexDigits(std::string_view(word_.Kept()).substr(1));
  if (!digits) {
    refusal_.AtLine(wordLine_, "illegal address " + memread::Quoted(word_) + " (must be hexadecimal)");
    return;
  }
  const std::uint32_t address = *memread::DigitsValue(*digits, 16);
  // A refused address leaves next_ where it was, so the values that follow go on from the previous
  // address.
  if (address >= depth_) {
    refusal_.AtLine(wordLine_,
                    "address " + memread::Quoted(word_) + " is beyond the last address " + LastAddressText());
    return;
  }
  next_ = address;
}

void MemScanner::TakeValue() {
  int fourStateDigits = 0;
  const auto digits = HexDigits(word_.Kept(), true, &fourStateDigits);
  if (digits && fourStateDigits > 0 && !fourStateWarned_) {
    fourStateWarned_ = true;
    refusal_.WarningAtLine(wordLine_, "x and z digits are read as 0 bits (first in " + memread::Quoted(word_) + ")");
  }
  if (!digits) {
    refusal_.AtLine(wordLine_, "illegal value " + memread::Quoted(word_) + " (must be hexadecimal)");
  } else if (next_ >= depth_) {
    // Reported once for the values that run on past the last address.
    if (next_++ == depth_) {
      refusal_.AtLine(wordLine_, "value " + memread::Quoted(word_) + " falls at address " +
                                     memread::DigitsText(depth_, 16) + ", beyond the last address " +
                                     LastAddressText());
    }
  } else if (++count_ > kMostMemValues) {
    if (count_ == kMostMemValues + 1) {
      refusal_.AtLine(wordLine_, "more than " + std::to_string(kMostMemValues) + " values in file");
    }
  } else {
    valueLines_[next_] = wordLine_;
    values_[next_++] = rules::TruncateLeadingZerosAndSpaces(*digits);
  }
}

std::string MemScanner::LastAddressText() const {
  // For depth 32 this is 31 in base 16 followed by " (depth 32)".
  return memread::DigitsText(depth_ - 1, 16) + " (depth " + std::to_string(depth_) + ")";
}

void MemScanner::EndFile() {
  if (mode_ == Mode::BlockComment) {
    // Reported at the line where the comment began; the word before the comment was already ended
    // when it opened.
    refusal_.AtLine(commentLine_, "comment begun with \"/*\" is not closed");
    return;
  }
  // A trailing "/" with nothing after it belongs to the word, and the last word is ended here
  // since no blank follows it.
  if (pendingSlash_) Append('/');
  EndWord();
}

}  // namespace mem
