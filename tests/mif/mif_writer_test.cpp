/*
 * Checks the MIF text that mif::MifText writes for a 16-word, 8-bit image built by Image16.
 * Neighbouring equal values become [a..b] ranges, and addresses not given read as 0 up to address
 * 15.
 */
#include "mif/mif_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/memread/read_test_support.h"

namespace {

using Radix = memread::MemoryImage::Radix;
using readtest::Image16;

TEST(MifWriter, GivesRunsOfEqualValuesAsRanges) {
  EXPECT_EQ(mif::MifText(Image16(Radix::UnsignedDecimal, {"1", "2", "2", "0", "0", "3"})),
            "WIDTH = 8;\nDEPTH = 16;\nADDRESS_RADIX = UNS;\nDATA_RADIX = UNS;\nCONTENT BEGIN\n"
            "  0 : 1;\n  [1..2] : 2;\n  [3..4] : 0;\n  5 : 3;\n  [6..15] : 0;\nEND;\n");
  // SignedDecimal writes DEC, while both Hex and UnsignedHex write HEX.
  EXPECT_NE(mif::MifText(Image16(Radix::SignedDecimal, {})).find("DATA_RADIX = DEC;"), std::string::npos);
  EXPECT_NE(mif::MifText(Image16(Radix::Hex, {})).find("DATA_RADIX = HEX;"), std::string::npos);
  EXPECT_NE(mif::MifText(Image16(Radix::UnsignedHex, {})).find("DATA_RADIX = HEX;"), std::string::npos);
}

}  // namespace
