// The memory dialog's depth lists, read backwards: which address width a depth
// selects. The list of address width a holds 16 when a <= 4, else every
// multiple of 16 from 2^a / 2 + 16 through 2^a.
#pragma once

#include <cstdint>
#include <optional>

namespace memformats {

// The dialog holds at most 256 values: wider address widths are not offered.
inline constexpr int kWidestAddress = 8;

// The smallest address width from min to max (at most kWidestAddress) whose
// list holds the depth; none when no list does.
std::optional<int> AddressWidthForDepth(std::uint32_t depth, int minAddressWidth, int maxAddressWidth);

// The smallest and the largest depth of those lists; every multiple of 16
// between them is in one of them.
std::uint32_t SmallestDepth(int minAddressWidth);
std::uint32_t LargestDepth(int maxAddressWidth);

}  // namespace memformats
