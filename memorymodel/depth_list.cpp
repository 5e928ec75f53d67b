/*
 * Builds the entries of the depth list from the address width typed in the dialog, once that width
 * passes the width rule and is written as a plain whole number.
 */
#include "memorymodel/depth_list.h"

#include <algorithm>

#include "rules/depth_lists.h"
#include "rules/field_rules.h"

namespace memorymodel {

bool IsUsableAddressWidth(const std::string& addressWidth, int min, int max) {
  if (!rules::KosherDataWidth(addressWidth, min, max)) return false;
  return !addressWidth.empty() && std::all_of(addressWidth.begin(), addressWidth.end(),
                                              [](char c) { return (c >= '0' && c <= '9') || c == ' '; });
}

std::vector<std::string> DepthEntriesFor(const std::string& addressWidth, int min, int max) {
  if (!IsUsableAddressWidth(addressWidth, min, max)) return {};
  // Usable text has only digits and blanks, so its leading number is the whole width: " 8" gives
  // 8.
  const int width = static_cast<int>(rules::LeadingNumberValue(addressWidth));
  std::vector<std::string> entries;
  // The entries are the decimal texts of the depths that rules::DepthsOfAddressWidth gives for
  // this width.
  for (const int depth : rules::DepthsOfAddressWidth(width)) entries.push_back(std::to_string(depth));
  return entries;
}

}  // namespace memorymodel
