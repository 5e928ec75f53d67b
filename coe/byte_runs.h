// Scans over long runs of characters, for the readers' hottest paths: a run of
// line feeds, a line of data values past the stored ones, and the search for
// the next line end. Each works 64 bytes at a time on a mask with one bit a
// byte (vector instructions where the processor has them), so that a run
// costs a few instructions per 64 bytes rather than a few per byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace coe {

// Blank, tab and comma: what stands between data values.
inline bool IsDataSeparator(char c) {
  return c == ' ' || c == '\t' || c == ',';
}

// How many of the text's first characters are c.
std::size_t RunLength(std::string_view text, char c);

// The number of data values that begin in a run of data values and separators
// (no ";" in it). afterSeparator: what came before the run on its line, if
// anything, was a separator, so that a value at the run's start begins there.
std::uint64_t CountValueStarts(std::string_view run, bool afterSeparator);

// The number of line ends in a span of text: a carriage return followed by a
// line feed, a lone carriage return and a lone line feed each count once.
// afterCarriageReturn: the byte before the span was a carriage return, so
// that a line feed at its start is the second half of a line end counted
// already.
std::uint64_t CountLineEnds(std::string_view span, bool afterCarriageReturn);

// Finds the line ends of one block in rising order: the position of the first
// carriage return or line feed at or after a position.
class LineEndFinder {
 public:
  explicit LineEndFinder(std::string_view block) : block_(block) {}

  // The first line end at or after `from`, or the block's size when there is none.
  std::size_t Next(std::size_t from);

 private:
  std::string_view block_;
  std::size_t chunk_ = SIZE_MAX;  // where the 64 bytes of chunkEnds_ begin
  std::uint64_t chunkEnds_ = 0;   // bit k: byte chunk_ + k is a line end
};

}  // namespace coe
