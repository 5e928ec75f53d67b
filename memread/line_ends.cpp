#include "memread/line_ends.h"

#include "memread/byte_masks.h"
#include "memread/vector_kernels.h"

namespace memread {

std::uint64_t CountLineEnds(std::string_view span, bool afterCarriageReturn) {
  return Kernels().countLineEnds(span.data(), span.size(), afterCarriageReturn);
}

// The first 64 bytes from `from`, when the block has them, hold no line end.
std::size_t LineEndFinder::NextBeyondMask(std::size_t from) const {
  if (from + kMaskedBytes <= block_.size()) from += kMaskedBytes;
  return Kernels().nextLineEnd(block_.data(), block_.size(), from);
}

}  // namespace memread
