/*
 * Line-feed runs are measured 64 bytes at a time on masks, with the shorter tail done byte by
 * byte; value starts are counted by the shared kernel.
 */
#include "coe/byte_runs.h"

#include "memread/byte_masks.h"
#include "memread/vector_kernels.h"

namespace coe {

namespace {

using memread::ChunkMask;
constexpr std::size_t kChunk = memread::kMaskedBytes;

}  // namespace

std::size_t RunLength(std::string_view text, char c) {
  std::size_t i = 0;
  if (c == '\n') {
    for (; i + kChunk <= text.size(); i += kChunk) {
      // Inverted, the mask sets a bit for each byte that is not a line feed. Its lowest set bit
      // marks where the run ends: bit 5 means the run ends at i + 5.
      const std::uint64_t others = ~ChunkMask<'\n'>(text.data() + i);
      if (others != 0) return i + static_cast<std::size_t>(std::countr_zero(others));
    }
  }
  while (i < text.size() && text[i] == c) ++i;
  return i;
}

std::uint64_t CountValueStarts(std::string_view run, bool afterSeparator) {
  return memread::Kernels().countWordStarts(run.data(), run.size(), afterSeparator);
}

}  // namespace coe
