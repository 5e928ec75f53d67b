// The kernels for processors with AVX2 and POPCNT: this one file is compiled
// for them (memread/CMakeLists.txt), and memread/vector_kernels.cpp calls it
// only where the processor has them.
#include <immintrin.h>

#include "memread/vector_kernel_bodies.h"
#include "memread/vector_kernels.h"

namespace memread {

namespace {

// Supplies the three mask operations the shared kernel bodies are built on, covering a 64-byte
// chunk with two unaligned 32-byte loads; bit i of each returned mask stands for byte p[i].
struct Avx2Masks {
  template <char... Cs>
  static std::uint64_t Mask(const char* p) {
    const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
    // The fold ORs one byte-equality compare per character in Cs, so a byte sets its bit when it
    // equals any of them; movemask then gathers the top bit of each byte lane.
    const auto lowBits =
        static_cast<std::uint32_t>(_mm256_movemask_epi8((_mm256_cmpeq_epi8(low, _mm256_set1_epi8(Cs)) | ...)));
    const auto highBits =
        static_cast<std::uint32_t>(_mm256_movemask_epi8((_mm256_cmpeq_epi8(high, _mm256_set1_epi8(Cs)) | ...)));
    // The high half's bits go to positions 32 to 63: a match at p[40] sets bit 40.
    return lowBits | static_cast<std::uint64_t>(highBits) << 32;
  }
  static std::uint64_t MaskOf(const char* p, char c) {
    const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
    const auto lowBits = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(low, _mm256_set1_epi8(c))));
    const auto highBits =
        static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(high, _mm256_set1_epi8(c))));
    return lowBits | static_cast<std::uint64_t>(highBits) << 32;
  }
  // Uses the POPCNT instruction this file is compiled for.
  static std::uint64_t Count(std::uint64_t bits) { return static_cast<std::uint64_t>(__builtin_popcountll(bits)); }
};

}  // namespace

// A namespace-scope const object would otherwise have internal linkage; this declaration gives it
// external linkage so vector_kernels.cpp can refer to it.
extern const VectorKernels kAvx2Kernels;
const VectorKernels kAvx2Kernels = kernels::KernelsOf<Avx2Masks>("avx2");

}  // namespace memread
