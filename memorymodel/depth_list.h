// The depth list of the memory dialog follows the address width typed in its
// box (the lists themselves: rules/depth_lists.h).
#pragma once

#include <string>
#include <vector>

namespace memorymodel {

// The text shown by the depth list while the address width is invalid.
inline const std::string kNoDepth = "---";

// True when the address width passes the width rule and is written as a plain
// whole number (blanks aside, as the rule reads it). A pasted "4.5" or "5x"
// passes the rule but names no depth list.
bool IsUsableAddressWidth(const std::string& addressWidth, int min, int max);

// The depth entries in rising order; empty when the address width is not usable.
std::vector<std::string> DepthEntriesFor(const std::string& addressWidth, int min, int max);

}  // namespace memorymodel
