// The depth list of the memory dialog follows the address width: for width 4
// only 16, above it every multiple of 16 above half the largest depth up to
// the largest depth (2 to the address width).
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "rules/field_rules.h"

namespace memdialog {

// True when the address width passes the width rule and is written as a plain
// whole number (blanks aside, as the rule reads it). A pasted "4.5" or "5x"
// passes the rule but names no depth list.
inline bool IsUsableAddressWidth(const std::string& addressWidth, int min, int max) {
  if (rules::KosherDataWidth(addressWidth, min, max) == 0) return false;
  return !addressWidth.empty() &&
         std::all_of(addressWidth.begin(), addressWidth.end(), [](char c) { return (c >= '0' && c <= '9') || c == ' '; });
}

// The depth entries in rising order; empty when the address width is not usable.
inline std::vector<std::string> DepthEntriesFor(const std::string& addressWidth, int min, int max) {
  if (!IsUsableAddressWidth(addressWidth, min, max)) return {};
  const int width = static_cast<int>(rules::LeadingNumberValue(addressWidth));
  if (width <= 4) return {"16"};
  const int top = 1 << width;
  std::vector<std::string> entries;
  for (int depth = top / 2 + 16; depth <= top; depth += 16) entries.push_back(std::to_string(depth));
  return entries;
}

// The number of words a depth text names, 0 to 256; 0 for "---" or "".
inline int DepthCount(const std::string& depth) {
  const double value = rules::LeadingNumberValue(depth);
  if (!(value > 0)) return 0;
  return value >= 256 ? 256 : static_cast<int>(value);
}

}  // namespace memdialog
