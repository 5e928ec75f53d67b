/*
 * Reads the dialog's depth lists backwards: for a depth, the smallest allowed address width whose
 * list holds it, and the smallest and largest depths over a range of widths, never past
 * kWidestAddress.
 */
#include "memformats/depth_lists.h"

#include <algorithm>

namespace memformats {

namespace {

bool ListHolds(int addressWidth, std::uint32_t depth) {
  // Every width up to 4 holds only the depth 16.
  if (addressWidth <= 4) return depth == 16;
  const std::uint32_t top = 1u << addressWidth;
  // Width 6 (top 64) holds 48 and 64; width 5 (top 32) holds only 32, since 32 / 2 + 16 is 32.
  return depth % 16 == 0 && depth >= top / 2 + 16 && depth <= top;
}

}  // namespace

std::optional<int> AddressWidthForDepth(std::uint32_t depth, int minAddressWidth, int maxAddressWidth) {
  for (int width = minAddressWidth; width <= std::min(maxAddressWidth, kWidestAddress); ++width) {
    if (ListHolds(width, depth)) return width;
  }
  return std::nullopt;
}

std::uint32_t SmallestDepth(int minAddressWidth) {
  // For minimum width 6 this is 64 / 2 + 16 = 48; widths up to 4 give 16.
  return minAddressWidth <= 4 ? 16 : (1u << std::min(minAddressWidth, kWidestAddress)) / 2 + 16;
}

std::uint32_t LargestDepth(int maxAddressWidth) {
  return maxAddressWidth <= 4 ? 16 : 1u << std::min(maxAddressWidth, kWidestAddress);
}

}  // namespace memformats
