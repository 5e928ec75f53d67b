#include "memorymodel/depth_list.h"

#include <algorithm>

#include "rules/field_rules.h"

namespace memorymodel {

bool IsUsableAddressWidth(const std::string& addressWidth, int min, int max) {
  if (rules::KosherDataWidth(addressWidth, min, max) == 0) return false;
  return !addressWidth.empty() && std::all_of(addressWidth.begin(), addressWidth.end(),
                                              [](char c) { return (c >= '0' && c <= '9') || c == ' '; });
}

std::vector<std::string> DepthEntriesFor(const std::string& addressWidth, int min, int max) {
  if (!IsUsableAddressWidth(addressWidth, min, max)) return {};
  const int width = static_cast<int>(rules::LeadingNumberValue(addressWidth));
  if (width <= 4) return {"16"};
  const int top = 1 << width;
  std::vector<std::string> entries;
  for (int depth = top / 2 + 16; depth <= top; depth += 16) entries.push_back(std::to_string(depth));
  return entries;
}

int DepthCount(const std::string& depth) {
  const double value = rules::LeadingNumberValue(depth);
  if (!(value > 0)) return 0;
  return value >= 256 ? 256 : static_cast<int>(value);
}

}  // namespace memorymodel
