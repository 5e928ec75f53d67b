// The depth list of the memory dialog follows the address width: for width 4
// only 16, above it every multiple of 16 above half the largest depth up to
// the largest depth (2 to the address width).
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

// The number of words a depth text names, 0 to 256; 0 for "---" or "".
int DepthCount(const std::string& depth);

}  // namespace memorymodel
