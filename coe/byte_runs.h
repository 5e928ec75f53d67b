// Scans over long runs of characters, for the scanner's hottest paths: a run
// of line feeds and a line of data values past the stored ones. Both work 64
// bytes at a time on masks (memread/byte_masks.h, memread/vector_kernels.h).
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

}  // namespace coe
