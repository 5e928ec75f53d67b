// Streams a memory file to a scanner in blocks of 64 KiB, so that a file of
// any size is read in bounded memory, and walks each block for the scanner
// with its line ends folded, passing over comments in bulk.
#pragma once

#include <cstdint>
#include <string_view>

#include "memread/line_ends.h"
#include "memread/read_context.h"

namespace memread {

// What reads the file: each block in turn, its bytes as they stand.
class CharacterScanner {
 public:
  virtual ~CharacterScanner() = default;
  virtual void Feed(std::string_view block) = 0;
  // The file has ended; not called once the scanner has stopped.
  virtual void EndFile() = 0;
  // The scanner has found a problem: no further character is wanted.
  virtual bool Stopped() const = 0;
};

// A scanner's walk through the blocks of a file: character by character with
// every line end (CR LF, a lone CR or a lone LF) as one '\n', or in bulk over
// a comment, which is searched and whose line ends are counted 64 bytes at a
// time.
class FoldedText {
 public:
  // What a pass in bulk went over.
  struct Passed {
    std::uint64_t lineEnds = 0;
    bool any = false;          // at least one character
    bool endsLineEnd = false;  // the last of them was a line end
  };

  // The walk goes on in the next block.
  void Start(std::string_view block) {
    block_ = block;
    at_ = 0;
    lineEnds_ = LineEndFinder(block);
  }
  // The next character, false at the end of the block.
  bool Next(char& c) {
    if (afterCarriageReturn_ && at_ < block_.size()) {
      // The line feed of a CR LF split between blocks.
      afterCarriageReturn_ = false;
      if (block_[at_] == '\n') ++at_;
    }
    if (at_ == block_.size()) return false;
    c = block_[at_++];
    if (c != '\r') return true;
    c = '\n';
    if (at_ == block_.size()) {
      afterCarriageReturn_ = true;
    } else if (block_[at_] == '\n') {
      ++at_;
    }
    return true;
  }
  // Takes the two characters when they come next in this block (neither of them a line end).
  bool Take(char first, char second) {
    if (at_ + 2 > block_.size() || block_[at_] != first || block_[at_ + 1] != second) return false;
    at_ += 2;
    afterCarriageReturn_ = false;
    return true;
  }
  // Passes over the characters before the next line end, which comes next;
  // none of them is a line end, so there are none to count.
  Passed PassToLineEnd() {
    const std::size_t end = lineEnds_.Next(at_);
    Passed passed;
    passed.any = end > at_;
    if (passed.any) afterCarriageReturn_ = false;
    at_ = end;
    return passed;
  }
  // Passes over the characters before the next c (no line end), which comes next.
  Passed PassTo(char c);
  // Inside a line comment: passes over the rest of its line and every
  // following line that starts with the comment's two characters, as far as
  // the block shows them whole, and stops before the line end of the last
  // such line, as if each of those lines had been walked to its end.
  Passed PassCommentLines(char first, char second);

 private:
  Passed PassToPosition(std::size_t end);

  std::string_view block_;
  std::size_t at_ = 0;
  LineEndFinder lineEnds_{std::string_view()};
  // The last byte taken was a carriage return whose line feed, if any, has not been taken.
  bool afterCarriageReturn_ = false;
};

// Opens the regular file at the context's path, feeds it to the scanner until
// it ends or the scanner stops, and closes it. A UTF-8 byte order mark at the
// very start of the file is passed over. Reads with the context's read
// function (POSIX read when none). Throws ReadFailure when the file cannot
// be opened or read; a path that names no regular file fails as InputFile
// describes.
void StreamFile(const ReadContext& context, CharacterScanner& scanner);

}  // namespace memread
