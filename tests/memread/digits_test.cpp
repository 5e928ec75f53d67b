/*
 * Checks the digit conversions: binary and octal text to hexadecimal with no leading zeros,
 * decimal to two's-complement hexadecimal at a data width, and address text read and written in a
 * given base.
 */
#include "memread/digits.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using memread::BinaryToHex;
using memread::DecimalToHex;
using memread::DigitsText;
using memread::DigitsValue;
using memread::OctalToHex;

TEST(Digits, BinaryAndOctalBecomeHexadecimalWithoutLeadingZeros) {
  const std::pair<std::string, std::string> binary[] = {
      {"0", "0"},
      {"0000", "0"},
      {"1", "1"},
      {"1111", "F"},
      {"10000", "10"},
      {"000101", "5"},
      {"1" + std::string(99, '0'), "8" + std::string(24, '0')},
  };
  // "1" followed by 99 zeros is 2^99, which is 8 × 16^24, so the conversion is not limited to the
  // size of a machine word.
  for (const auto& [bits, hex] : binary) EXPECT_EQ(BinaryToHex(bits), hex) << bits;
  const std::pair<std::string, std::string> octal[] = {
      {"0", "0"}, {"7", "7"}, {"10", "8"}, {"777", "1FF"}, {"0017", "F"}, {"37777777777", "FFFFFFFF"},
  };
  for (const auto& [digits, hex] : octal) EXPECT_EQ(OctalToHex(digits), hex) << digits;
}

TEST(Digits, DecimalBecomesHexadecimalInTwosComplementOfTheDataWidth) {
  struct Case {
    std::string decimal;
    int width;
    std::string hex;
  };
  // A value too wide for the width gets the fewest bits that hold it: "-129" at width 8 needs 9
  // bits and gives 512 − 129 = 383 = 17F, and "-5" at width 2 needs 4 bits and gives 16 − 5 = 11 =
  // B.
  const Case cases[] = {
      {"0", 8, "0"},
      {"-0", 8, "0"},
      {"007", 8, "7"},
      {"255", 8, "FF"},
      {"-1", 8, "FF"},
      {"-128", 8, "80"},
      {"-1", 2, "3"},
      {"-2", 2, "2"},
      {"-1", 31, "7FFFFFFF"},
      {"-1073741824", 31, "40000000"},
      // Too wide for the data width: still too wide, never cut to it.
      {"300", 8, "12C"},
      {"-129", 8, "17F"},
      {"-5", 2, "B"},
      {"-2147483648", 31, "80000000"},
      {"18446744073709551616", 31, "10000000000000000"},
  };
  for (const auto& c : cases) EXPECT_EQ(DecimalToHex(c.decimal, c.width), c.hex) << c.decimal << " at " << c.width;
}

TEST(Digits, AddressTextsAreReadAndWrittenInTheirBase) {
  EXPECT_EQ(DigitsValue("1f", 16), 31u);
  EXPECT_EQ(DigitsValue("0011", 2), 3u);
  // Values past the range give kSaturated; empty text, a digit outside the base and a sign all
  // give no value.
  EXPECT_EQ(DigitsValue("FFFFFFFFFFFFFFFFFFFFFFFF", 16), memread::kSaturated);
  EXPECT_FALSE(DigitsValue("", 10));
  EXPECT_FALSE(DigitsValue("12", 2));
  EXPECT_FALSE(DigitsValue("-1", 10));
  EXPECT_EQ(DigitsText(31, 2), "11111");
  EXPECT_EQ(DigitsText(255, 16), "FF");
  EXPECT_EQ(DigitsText(0, 8), "0");
}

}  // namespace
