/*
 * Checks that AddressRuns writes consecutive addresses as hexadecimal runs joined by an en dash,
 * puts commas between runs, gives "" for no addresses and counts repeated addresses once, so 7, 7,
 * 8, 8 becomes "7–8".
 */
#include "memread/address_runs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

TEST(AddressRuns, ConsecutiveAddressesBecomeHexadecimalRuns) {
  const std::vector<std::uint32_t> run2040 = [] {
    std::vector<std::uint32_t> addresses;
    for (std::uint32_t a = 0x20; a <= 0x3F; ++a) addresses.push_back(a);
    addresses.push_back(0x41);
    return addresses;
  }();
  const std::pair<std::vector<std::uint32_t>, std::string> cases[] = {
      {{}, ""},
      {{0}, "0"},
      {{0xFF}, "FF"},
      {{3, 4}, "3\u20134"},
      {{1, 3, 5}, "1, 3, 5"},
      {run2040, "20\u20133F, 41"},
      {{0, 1, 2, 0xA, 0xB, 0xF0}, "0\u20132, A\u2013B, F0"},
      {{7, 7, 8, 8}, "7\u20138"},
  };
  for (const auto& [addresses, runs] : cases) EXPECT_EQ(memread::AddressRuns(addresses), runs) << runs;
}

}  // namespace
