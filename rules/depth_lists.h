// The memory dialog's depth lists, and which address width a depth selects.
// The list of address width a holds 16 when a <= 4, else every multiple of 16
// from 2^a / 2 + 16 through 2^a; so every depth is in at most one list of the
// widths above 4.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace rules {

// The dialog holds at most 256 values: wider address widths are not offered.
inline constexpr int kWidestAddress = 8;

// The depths of the address width's list, in rising order; the width must be
// positive and at most 30.
std::vector<int> DepthsOfAddressWidth(int addressWidth);

// The smallest address width from min to max (at most kWidestAddress) whose
// list holds the depth; none when no list does.
std::optional<int> AddressWidthForDepth(int depth, int minAddressWidth, int maxAddressWidth);

// The number of words a depth text names, 0 to 256; 0 for "---" or "".
int DepthCount(const std::string& depth);

}  // namespace rules
