// Line ends in the blocks of a file: a carriage return followed by a line
// feed, a lone carriage return and a lone line feed each end a line. Found and
// counted 64 bytes at a time on masks (memread/byte_masks.h), for comments
// and other text that a reader passes over whole.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "memread/byte_masks.h"

namespace memread {

// The number of line ends in a span of text: a carriage return followed by a
// line feed, a lone carriage return and a lone line feed each count once.
// afterCarriageReturn: the byte before the span was a carriage return, so
// that a line feed at its start is the second half of a line end counted
// already.
std::uint64_t CountLineEnds(std::string_view span, bool afterCarriageReturn);

// Finds the line ends of one block: the position of the first carriage
// return or line feed at or after a position.
class LineEndFinder {
 public:
  explicit LineEndFinder(std::string_view block) : block_(block) {}

  // The first line end at or after `from`, or the block's size when there is none.
  std::size_t Next(std::size_t from) const {
    // Lines are short as a rule: their first 64 bytes are searched in one
    // mask, here where the caller's compiler can keep it in registers.
    if (from + kMaskedBytes <= block_.size()) {
      const std::uint64_t ends = ChunkMask<'\r', '\n'>(block_.data() + from);
      if (ends != 0) return from + static_cast<std::size_t>(std::countr_zero(ends));
    }
    return NextBeyondMask(from);
  }

 private:
  std::size_t NextBeyondMask(std::size_t from) const;

  std::string_view block_;
};

}  // namespace memread
