#include "coe/byte_runs.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace coe {

namespace {

constexpr std::size_t kChunk = 64;

// The number of bits set, without a call into the compiler's support library
// where the processor is not known to count them itself.
int CountBits(std::uint64_t x) {
#if defined(__POPCNT__)
  return std::popcount(x);
#else
  x -= (x >> 1) & 0x5555555555555555;
  x = (x & 0x3333333333333333) + ((x >> 2) & 0x3333333333333333);
  x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0F;
  return static_cast<int>((x * 0x0101010101010101) >> 56);
#endif
}

#if defined(__SSE2__)
// Bit k set when byte k of the 16 at p is one of the characters.
template <char... Cs>
std::uint64_t SixteenMask(const char* p) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  return static_cast<std::uint16_t>(_mm_movemask_epi8((_mm_cmpeq_epi8(bytes, _mm_set1_epi8(Cs)) | ...)));
}
#endif

// Bit k set when byte k of the 64 at p is one of the characters.
template <char... Cs>
std::uint64_t ChunkMask(const char* p) {
#if defined(__SSE2__)
  return SixteenMask<Cs...>(p) | SixteenMask<Cs...>(p + 16) << 16 | SixteenMask<Cs...>(p + 32) << 32 |
         SixteenMask<Cs...>(p + 48) << 48;
#else
  std::uint64_t mask = 0;
  for (std::size_t k = 0; k < kChunk; ++k) mask |= static_cast<std::uint64_t>(((p[k] == Cs) || ...)) << k;
  return mask;
#endif
}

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

std::uint64_t CountLineEnds(std::string_view span, bool afterCarriageReturn) {
  std::uint64_t count = 0;
  std::uint64_t carriageReturnBefore = afterCarriageReturn ? 1 : 0;  // the byte before the chunk
  std::size_t i = 0;
  for (; i + kChunk <= span.size(); i += kChunk) {
    const std::uint64_t carriageReturns = ChunkMask<'\r'>(span.data() + i);
    const std::uint64_t lineFeeds = ChunkMask<'\n'>(span.data() + i);
    count += static_cast<std::uint64_t>(CountBits(carriageReturns) +
                                        CountBits(lineFeeds & ~((carriageReturns << 1) | carriageReturnBefore)));
    carriageReturnBefore = carriageReturns >> (kChunk - 1);
  }
  bool before = carriageReturnBefore != 0;
  for (; i < span.size(); ++i) {
    if (span[i] == '\r' || (span[i] == '\n' && !before)) ++count;
    before = span[i] == '\r';
  }
  return count;
}

std::size_t LineEndFinder::Next(std::size_t from) {
  // Lines are short as a rule: the chunk of `from` and the next one are
  // searched in masks, a longer stretch with the C library's search.
  for (int chunks = 0; chunks < 2; ++chunks) {
    const std::size_t chunk = from - from % kChunk;
    if (chunk + kChunk > block_.size()) break;  // the block's last bytes: below
    if (chunk != chunk_) {
      chunk_ = chunk;
      chunkEnds_ = ChunkMask<'\r', '\n'>(block_.data() + chunk);
    }
    const std::uint64_t ends = chunkEnds_ >> (from - chunk);
    if (ends != 0) return from + static_cast<std::size_t>(std::countr_zero(ends));
    from = chunk + kChunk;
  }
  if (from >= block_.size()) return block_.size();
  const char* start = block_.data() + from;
  const std::size_t left = block_.size() - from;
  const void* lineFeed = std::memchr(start, '\n', left);
  const std::size_t searched =
      lineFeed != nullptr ? static_cast<std::size_t>(static_cast<const char*>(lineFeed) - start) : left;
  const void* carriageReturn = std::memchr(start, '\r', searched);
  if (carriageReturn != nullptr)
    return from + static_cast<std::size_t>(static_cast<const char*>(carriageReturn) - start);
  return from + searched;
}

}  // namespace coe
