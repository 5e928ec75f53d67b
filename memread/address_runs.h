// Lists of addresses as people read them in a warning: runs of consecutive
// addresses in hexadecimal, "20–3F, 41".
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace memread {

// The addresses, sorted ascending (a repeat is dropped), as runs separated by
// ", ": a run of two or more as "FIRST–LAST" with an en dash, a lone address
// alone; upper-case hexadecimal digits without leading zeros. "" for none.
std::string AddressRuns(std::span<const std::uint32_t> sortedAddresses);

}  // namespace memread
