/*
 * Works out the depth lists: the depths each address width offers, the smallest width in a range
 * that offers a given depth, and how many addresses a depth text covers, at most 256.
 */
#include "rules/depth_lists.h"

#include <algorithm>

#include "rules/field_rules.h"

namespace rules {

std::vector<int> DepthsOfAddressWidth(int addressWidth) {
  // Widths up to 4 offer only 16. A wider width w offers the multiples of 16 above 2^(w-1) up to
  // 2^w, so width 6 gives 48 and 64.
  if (addressWidth <= 4) return {16};
  const int top = 1 << addressWidth;
  std::vector<int> depths;
  for (int depth = top / 2 + 16; depth <= top; depth += 16) depths.push_back(depth);
  return depths;
}

std::optional<int> AddressWidthForDepth(int depth, int minAddressWidth, int maxAddressWidth) {
  // Widths above kWidestAddress are never tried, whatever maximum is passed.
  for (int width = minAddressWidth; width <= std::min(maxAddressWidth, kWidestAddress); ++width) {
    const auto depths = DepthsOfAddressWidth(width);
    if (std::find(depths.begin(), depths.end(), depth) != depths.end()) return width;
  }
  return std::nullopt;
}

int DepthCount(const std::string& depth) {
  // A depth-list entry is all digits: counted with integers, which stop growing past every depth.
  if (!depth.empty() && std::all_of(depth.begin(), depth.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    int count = 0;
    // Each step is capped at 1000, so a long digit run cannot overflow. "00300" gives 300, which
    // then becomes 256.
    for (const char c : depth) count = std::min(count * 10 + (c - '0'), 1000);
    return std::min(count, 256);
  }
  // Any other text counts its leading number. A value that is zero, negative or not a number
  // counts as 0.
  const double value = LeadingNumberValue(depth);
  if (!(value > 0)) return 0;
  return value >= 256 ? 256 : static_cast<int>(value);
}

}  // namespace rules
