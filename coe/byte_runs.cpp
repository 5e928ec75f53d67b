#include "coe/byte_runs.h"

namespace coe {

namespace {

constexpr std::size_t kBlockSize = 64;

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

// All ones when the byte is that character, else zero: masks in this form keep
// a block free of branches (plain comparisons would be merged into a bit test
// that vector instructions cannot do).
unsigned char Mask(unsigned char byte, char c) {
  return static_cast<unsigned char>(-static_cast<int>(byte == static_cast<unsigned char>(c)));
}

unsigned char SeparatorMask(unsigned char byte) {
  return Mask(byte, ' ') | Mask(byte, '\t') | Mask(byte, ',');
}

// The values that begin in bytes[1] to bytes[kBlockSize]: a value begins at a
// byte that is no separator and follows one.
unsigned BlockValueStarts(const unsigned char* bytes) {
  unsigned char starts = 0;  // at most kBlockSize / 2
  for (std::size_t k = 0; k < kBlockSize; ++k) {
    starts += SeparatorMask(bytes[k]) & ~SeparatorMask(bytes[k + 1]) & 1;
  }
  return starts;
}

}  // namespace

std::size_t RunLength(std::string_view text, char c) {
  const unsigned char* bytes = Bytes(text);
  std::size_t i = 0;
  for (; i + kBlockSize <= text.size(); i += kBlockSize) {
    unsigned char differs = 0;
    for (std::size_t k = 0; k < kBlockSize; ++k) differs |= ~Mask(bytes[i + k], c);
    if (differs != 0) break;
  }
  while (i < text.size() && text[i] == c) ++i;
  return i;
}

std::uint64_t CountValueStarts(std::string_view run, bool afterSeparator) {
  if (run.empty()) return 0;
  std::uint64_t count = afterSeparator && !IsDataSeparator(run[0]) ? 1 : 0;
  // Each step judges the bytes i + 1 to i + kBlockSize against the byte before each.
  const unsigned char* bytes = Bytes(run);
  std::size_t i = 0;
  for (; i + kBlockSize < run.size(); i += kBlockSize) count += BlockValueStarts(bytes + i);
  for (++i; i < run.size(); ++i) {
    if (IsDataSeparator(run[i - 1]) && !IsDataSeparator(run[i])) ++count;
  }
  return count;
}

}  // namespace coe
