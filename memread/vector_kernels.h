// The readers' innermost loops over long runs of text, each in one version
// per instruction set: the widest version the processor runs is chosen once,
// at the first use, so that one package runs on every x86-64 processor and
// still reads at full speed where vector instructions are wider.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace memread {

// Where a run of prefixed lines ends (see VectorKernels::passPrefixedLines).
struct PrefixedLines {
  // Where the run's last line starts (at its prefix), or `from` when the run is that one line.
  std::size_t lastLineStart = 0;
  std::size_t end = 0;         // the line end of that line, or the block's size when it has none there
  std::uint64_t lineEnds = 0;  // the line ends passed before lastLineStart
};

struct VectorKernels {
  const char* name;
  // The number of line ends in data[0, size): a carriage return followed by a
  // line feed, a lone carriage return and a lone line feed each count once.
  // afterCarriageReturn: the byte before the span was a carriage return.
  std::uint64_t (*countLineEnds)(const char* data, std::size_t size, bool afterCarriageReturn);
  // The number of words in data[0, size) that begin there, words being
  // separated by blanks, tabs and commas. afterSeparator: the byte before the
  // span was a separator (or there was none), so that a word at its start begins there.
  std::uint64_t (*countWordStarts)(const char* data, std::size_t size, bool afterSeparator);
  // The first carriage return or line feed in data[from, size), or size.
  std::size_t (*nextLineEnd)(const char* data, std::size_t size, std::size_t from);
  // The first byte in data[from, size) that is no white space (blank, tab,
  // line feed, vertical tab, form feed, carriage return), or size.
  std::size_t (*nextNonSpace)(const char* data, std::size_t size, std::size_t from);
  // From `from` inside a line of the block, passes over the rest of that line
  // and every following line that starts with the prefix (1 or 2 bytes, no
  // line end among them), as far as the block shows whole prefixes and line ends.
  PrefixedLines (*passPrefixedLines)(const char* block, std::size_t size, std::size_t from, const char* prefix,
                                     std::size_t prefixSize);
};

// The kernels the readers use: the widest this processor runs.
const VectorKernels& Kernels();

// Every version of the kernels this build has and this processor runs, the portable one first.
std::span<const VectorKernels* const> AvailableKernels();

}  // namespace memread
