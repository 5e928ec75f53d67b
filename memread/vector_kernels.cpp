#include "memread/vector_kernels.h"

#include <array>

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

Available FindAvailable() {
  Available available;
#if defined(COREDIALOGS_AVX2_KERNELS)
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt")) {
    available.versions[available.count++] = &kAvx2Kernels;
  }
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
