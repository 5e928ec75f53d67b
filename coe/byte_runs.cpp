#include "coe/byte_runs.h"

#include "memread/byte_masks.h"

namespace coe {

namespace {

using memread::ChunkMask;
using memread::CountBits;
constexpr std::size_t kChunk = memread::kMaskedBytes;

}  // namespace

std::size_t RunLength(std::string_view text, char c) {
  std::size_t i = 0;
  if (c == '\n') {
    for (; i + kChunk <= text.size(); i += kChunk) {
      const std::uint64_t others = ~ChunkMask<'\n'>(text.data() + i);
      if (others != 0) return i + static_cast<std::size_t>(std::countr_zero(others));
    }
  }
  while (i < text.size() && text[i] == c) ++i;
  return i;
}

std::uint64_t CountValueStarts(std::string_view run, bool afterSeparator) {
  // A value begins at a byte that is no separator and follows one (or the
  // run's start, after a separator).
  std::uint64_t count = 0;
  std::uint64_t separatorBefore = afterSeparator ? 1 : 0;  // the byte before the chunk
  std::size_t i = 0;
  for (; i + kChunk <= run.size(); i += kChunk) {
    const std::uint64_t separators = ChunkMask<' ', '\t', ','>(run.data() + i);
    count += static_cast<std::uint64_t>(CountBits(~separators & ((separators << 1) | separatorBefore)));
    separatorBefore = separators >> (kChunk - 1);
  }
  bool before = separatorBefore != 0;
  for (; i < run.size(); ++i) {
    const bool separator = IsDataSeparator(run[i]);
    if (before && !separator) ++count;
    before = separator;
  }
  return count;
}

}  // namespace coe
