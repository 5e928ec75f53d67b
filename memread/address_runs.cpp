/*
 * Formats sorted addresses as runs of hexadecimal for warnings.
 */
#include "memread/address_runs.h"

#include "memread/digits.h"

namespace memread {

std::string AddressRuns(std::span<const std::uint32_t> sortedAddresses) {
  std::string runs;
  std::size_t i = 0;
  while (i < sortedAddresses.size()) {
    const std::uint32_t first = sortedAddresses[i];
    std::uint32_t last = first;
    while (++i < sortedAddresses.size() && sortedAddresses[i] <= last + 1) last = sortedAddresses[i];
    if (!runs.empty()) runs += ", ";
    runs += DigitsText(first, 16);
    if (last != first) runs += "\u2013" + DigitsText(last, 16);
  }
  return runs;
}

}  // namespace memread
