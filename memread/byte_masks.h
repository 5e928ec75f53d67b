// Masks of 64 bytes with one bit a byte, for the readers' hottest paths:
// vector instructions where the processor has them, so that a run of text
// costs a few instructions per 64 bytes rather than a few per byte.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace memread {

inline constexpr std::size_t kMaskedBytes = 64;

// The number of bits set, without a call into the compiler's support library
// where the processor is not known to count them itself.
inline int CountBits(std::uint64_t x) {
#if defined(__POPCNT__)
  return std::popcount(x);
#else
  x -= (x >> 1) & 0x5555555555555555;
  x = (x & 0x3333333333333333) + ((x >> 2) & 0x3333333333333333);
  x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0F;
  return static_cast<int>((x * 0x0101010101010101) >> 56);
#endif
}

// Bit k set when byte k of the 16 at p is one of the characters.
template <char... Cs>
inline std::uint64_t SixteenMask(const char* p) {
#if defined(__SSE2__)
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  return static_cast<std::uint16_t>(_mm_movemask_epi8((_mm_cmpeq_epi8(bytes, _mm_set1_epi8(Cs)) | ...)));
#else
  std::uint64_t mask = 0;
  for (std::size_t k = 0; k < 16; ++k) mask |= static_cast<std::uint64_t>(((p[k] == Cs) || ...)) << k;
  return mask;
#endif
}

// Bit k set when byte k of the 64 at p is one of the characters.
template <char... Cs>
inline std::uint64_t ChunkMask(const char* p) {
  return SixteenMask<Cs...>(p) | SixteenMask<Cs...>(p + 16) << 16 | SixteenMask<Cs...>(p + 32) << 32 |
         SixteenMask<Cs...>(p + 48) << 48;
}

// Bit k set when byte k of the 64 at p is c, a character known only at run time.
inline std::uint64_t ChunkMaskOf(const char* p, char c) {
  std::uint64_t mask = 0;
  for (std::size_t part = 0; part < kMaskedBytes; part += 16) {
#if defined(__SSE2__)
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + part));
    mask |= static_cast<std::uint64_t>(
                static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(c)))))
            << part;
#else
    for (std::size_t k = 0; k < 16; ++k) mask |= static_cast<std::uint64_t>(p[part + k] == c) << (part + k);
#endif
  }
  return mask;
}

}  // namespace memread
