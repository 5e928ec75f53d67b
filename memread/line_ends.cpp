#include "memread/line_ends.h"

#include <cstring>

#include "memread/byte_masks.h"
#include "memread/vector_kernels.h"

namespace memread {

std::uint64_t CountLineEnds(std::string_view span, bool afterCarriageReturn) {
  return Kernels().countLineEnds(span.data(), span.size(), afterCarriageReturn);
}

// The first 64 bytes from `from`, when the block has them, hold no line end:
// the rest is searched 16 bytes at a time near the block's end, else with
// the C library's search.
std::size_t LineEndFinder::NextBeyondMask(std::size_t from) const {
  if (from + kMaskedBytes <= block_.size()) {
    from += kMaskedBytes;
  } else {
    for (; from + 16 <= block_.size(); from += 16) {
      const std::uint64_t ends = SixteenMask<'\r', '\n'>(block_.data() + from);
      if (ends != 0) return from + static_cast<std::size_t>(std::countr_zero(ends));
    }
  }
  if (from >= block_.size()) return block_.size();
  const char* start = block_.data() + from;
  const std::size_t left = block_.size() - from;
  const void* lineFeed = std::memchr(start, '\n', left);
  const std::size_t searched =
      lineFeed != nullptr ? static_cast<std::size_t>(static_cast<const char*>(lineFeed) - start) : left;
  const void* carriageReturn = std::memchr(start, '\r', searched);
  if (carriageReturn != nullptr) {
    return from + static_cast<std::size_t>(static_cast<const char*>(carriageReturn) - start);
  }
  return from + searched;
}

}  // namespace memread
