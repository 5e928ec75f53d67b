#include "memread/vector_kernels.h"

#include <array>

#if defined(COREDIALOGS_AVX2_KERNELS)
#include <cpuid.h>
#endif

#include "memread/byte_masks.h"
#include "memread/vector_kernel_bodies.h"

namespace memread {

#if defined(COREDIALOGS_AVX2_KERNELS)
// In vector_kernels_avx2.cpp, the one file compiled for AVX2.
extern const VectorKernels kAvx2Kernels;
#endif

namespace {

// The package's baseline: SSE2 on x86-64, plain bytes elsewhere (memread/byte_masks.h).
struct PortableMasks {
  template <char... Cs>
  static std::uint64_t Mask(const char* p) {
    return ChunkMask<Cs...>(p);
  }
  static std::uint64_t MaskOf(const char* p, char c) { return ChunkMaskOf(p, c); }
  static std::uint64_t Count(std::uint64_t bits) { return static_cast<std::uint64_t>(CountBits(bits)); }
};

constexpr VectorKernels kPortableKernels = kernels::KernelsOf<PortableMasks>("portable");

struct Available {
  std::array<const VectorKernels*, 2> versions{&kPortableKernels};
  std::size_t count = 1;
};

#if defined(COREDIALOGS_AVX2_KERNELS)
// Asked at the first use, not at every program start (as the compiler's own
// check would): on a virtual machine each question to the processor is a
// trip to the hypervisor.
bool RunsAvx2() {
  unsigned int a = 0, b = 0, c = 0, d = 0;
  if (__get_cpuid(1, &a, &b, &c, &d) == 0) return false;
  if ((c & bit_POPCNT) == 0 || (c & bit_OSXSAVE) == 0) return false;
  // The system saves the vector registers' upper halves when it switches tasks.
  unsigned int savedLow = 0, savedHigh = 0;
  __asm__("xgetbv" : "=a"(savedLow), "=d"(savedHigh) : "c"(0));
  if ((savedLow & 0x6) != 0x6) return false;
  return __get_cpuid_count(7, 0, &a, &b, &c, &d) != 0 && (b & bit_AVX2) != 0;
}
#endif

Available FindAvailable() {
  Available available;
#if defined(COREDIALOGS_AVX2_KERNELS)
  if (RunsAvx2()) available.versions[available.count++] = &kAvx2Kernels;
#endif
  return available;
}

const Available& TheAvailable() {
  static const Available available = FindAvailable();
  return available;
}

}  // namespace

const VectorKernels& Kernels() {
  static const VectorKernels& widest = *TheAvailable().versions[TheAvailable().count - 1];
  return widest;
}

std::span<const VectorKernels* const> AvailableKernels() {
  return {TheAvailable().versions.data(), TheAvailable().count};
}

}  // namespace memread
