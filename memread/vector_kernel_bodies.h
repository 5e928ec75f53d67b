// The kernels of memread/vector_kernels.h, written once over a mask policy M
// and compiled once per instruction set. M gives:
//   template <char... Cs> static std::uint64_t Mask(const char* p): bit k set
//     when byte k of the 64 at p is one of the characters;
//   static std::uint64_t MaskOf(const char* p, char c): the same for one
//     character known only at run time;
//   static std::uint64_t Count(std::uint64_t bits): the number of bits set.
// A file compiled for wider instructions than the package's baseline includes
// this with a policy of internal linkage, and nothing here calls an inline
// function of another header: the linker can then never pick a wide copy of
// a shared inline function for code that must run on every processor.
#pragma once

#include <cstddef>
#include <cstdint>

#include "memread/vector_kernels.h"

namespace memread::kernels {

inline constexpr std::size_t kChunk = 64;

template <class M>
std::uint64_t CountLineEnds(const char* data, std::size_t size, bool afterCarriageReturn) {
  std::uint64_t count = 0;
  std::uint64_t carriageReturnBefore = afterCarriageReturn ? 1 : 0;  // the byte before the chunk
  std::size_t i = 0;
  for (; i + kChunk <= size; i += kChunk) {
    const std::uint64_t carriageReturns = M::template Mask<'\r'>(data + i);
    const std::uint64_t lineFeeds = M::template Mask<'\n'>(data + i);
    count += M::Count(carriageReturns) + M::Count(lineFeeds & ~((carriageReturns << 1) | carriageReturnBefore));
    carriageReturnBefore = carriageReturns >> (kChunk - 1);
  }
  bool before = carriageReturnBefore != 0;
  for (; i < size; ++i) {
    if (data[i] == '\r' || (data[i] == '\n' && !before)) ++count;
    before = data[i] == '\r';
  }
  return count;
}

template <class M>
std::uint64_t CountWordStarts(const char* data, std::size_t size, bool afterSeparator) {
  // A word begins at a byte that is no separator and follows one.
  std::uint64_t count = 0;
  std::uint64_t separatorBefore = afterSeparator ? 1 : 0;  // the byte before the chunk
  std::size_t i = 0;
  for (; i + kChunk <= size; i += kChunk) {
    const std::uint64_t separators = M::template Mask<' ', '\t', ','>(data + i);
    count += M::Count(~separators & ((separators << 1) | separatorBefore));
    separatorBefore = separators >> (kChunk - 1);
  }
  bool before = separatorBefore != 0;
  for (; i < size; ++i) {
    const bool separator = data[i] == ' ' || data[i] == '\t' || data[i] == ',';
    if (before && !separator) ++count;
    before = separator;
  }
  return count;
}

// The first carriage return or line feed at or after `from`, or size.
template <class M>
std::size_t NextLineEnd(const char* data, std::size_t size, std::size_t from) {
  for (; from + kChunk <= size; from += kChunk) {
    const std::uint64_t ends = M::template Mask<'\r', '\n'>(data + from);
    if (ends != 0) return from + static_cast<std::size_t>(__builtin_ctzll(ends));
  }
  while (from < size && data[from] != '\r' && data[from] != '\n') ++from;
  return from;
}

// Where a line of prefixed lines starts after the prefixed line that starts
// at `start`: passes over whole chunks of 64 bytes, each judged on masks,
// while every line that starts in them has the prefix, and stops at the
// first that has not (returning true, with run.end at the line end before
// it) or where too little of the block is left for a whole chunk (false).
template <class M>
bool PassPrefixedChunks(const char* block, std::size_t size, std::size_t start, const char* prefix,
                        std::size_t prefixSize, PrefixedLines& run) {
  // The byte at `start` is the prefix's, no line end: nothing carries into the first chunk.
  std::uint64_t carriageReturnBefore = 0;
  std::uint64_t lineFeedBefore = 0;
  std::size_t p = start + 1;
  // kChunk + 1 bytes: the prefix's second byte may lie just past the chunk.
  for (; p + kChunk + 1 <= size; p += kChunk) {
    const std::uint64_t carriageReturns = M::template Mask<'\r'>(block + p);
    const std::uint64_t lineFeeds = M::template Mask<'\n'>(block + p);
    // A line starts after a line feed, and after a carriage return that no line feed follows.
    const std::uint64_t lineStarts =
        ((lineFeeds << 1) | lineFeedBefore) | (((carriageReturns << 1) | carriageReturnBefore) & ~lineFeeds);
    std::uint64_t prefixed = M::MaskOf(block + p, prefix[0]);
    if (prefixSize == 2) prefixed &= M::MaskOf(block + p + 1, prefix[1]);
    const std::uint64_t unprefixed = lineStarts & ~prefixed;
    const std::uint64_t passed = unprefixed == 0 ? lineStarts : lineStarts & ((unprefixed & -unprefixed) - 1);
    run.lineEnds += M::Count(passed);
    if (passed != 0) run.lastLineStart = p + 63 - static_cast<std::size_t>(__builtin_clzll(passed));
    if (unprefixed != 0) {
      const std::size_t next = p + static_cast<std::size_t>(__builtin_ctzll(unprefixed));
      run.end = block[next - 1] == '\n' && block[next - 2] == '\r' ? next - 2 : next - 1;
      return true;
    }
    carriageReturnBefore = carriageReturns >> (kChunk - 1);
    lineFeedBefore = lineFeeds >> (kChunk - 1);
  }
  return false;
}

template <class M>
std::size_t NextNonSpace(const char* data, std::size_t size, std::size_t from) {
  for (; from + kChunk <= size; from += kChunk) {
    const std::uint64_t others = ~M::template Mask<' ', '\t', '\n', '\v', '\f', '\r'>(data + from);
    if (others != 0) return from + static_cast<std::size_t>(__builtin_ctzll(others));
  }
  while (from < size && (data[from] == ' ' || (data[from] >= '\t' && data[from] <= '\r'))) ++from;
  return from;
}

template <class M>
PrefixedLines PassPrefixedLines(const char* block, std::size_t size, std::size_t from, const char* prefix,
                                std::size_t prefixSize) {
  PrefixedLines run;
  run.lastLineStart = from;
  for (;;) {
    run.end = NextLineEnd<M>(block, size, from);
    // The next line starts past the line end; a CR LF cut by the block's end is left whole.
    std::size_t next = run.end + 1;
    if (run.end == size || (block[run.end] == '\r' && next == size)) return run;
    if (block[run.end] == '\r' && block[next] == '\n') ++next;
    if (next + prefixSize > size || block[next] != prefix[0] || (prefixSize == 2 && block[next + 1] != prefix[1])) {
      return run;
    }
    ++run.lineEnds;
    run.lastLineStart = next;
    if (PassPrefixedChunks<M>(block, size, next, prefix, prefixSize, run)) return run;
    // Near the block's end: on line by line from the last line that started.
    from = run.lastLineStart + prefixSize;
  }
}

template <class M>
constexpr VectorKernels KernelsOf(const char* name) {
  return {name, CountLineEnds<M>, CountWordStarts<M>, NextLineEnd<M>, NextNonSpace<M>, PassPrefixedLines<M>};
}

}  // namespace memread::kernels
