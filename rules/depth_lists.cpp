#include "rules/depth_lists.h"

#include <algorithm>

#include "rules/field_rules.h"

namespace rules {

std::vector<int> DepthsOfAddressWidth(int addressWidth) {
  if (addressWidth <= 4) return {16};
  const int top = 1 << addressWidth;
  std::vector<int> depths;
  for (int depth = top / 2 + 16; depth <= top; depth += 16) depths.push_back(depth);
  return depths;
}

std::optional<int> AddressWidthForDepth(int depth, int minAddressWidth, int maxAddressWidth) {
  for (int width = minAddressWidth; width <= std::min(maxAddressWidth, kWidestAddress); ++width) {
    const auto depths = DepthsOfAddressWidth(width);
    if (std::find(depths.begin(), depths.end(), depth) != depths.end()) return width;
  }
  return std::nullopt;
}

int DepthCount(const std::string& depth) {
  const double value = LeadingNumberValue(depth);
  if (!(value > 0)) return 0;
  return value >= 256 ? 256 : static_cast<int>(value);
}

}  // namespace rules
