/*
 * Tests two text helpers: one trims leading zeros and spaces from number text, and one converts
 * hexadecimal text to decimal within a bit width. Each test checks a table of inputs against
 * expected results in a loop. For ConvertHexToDecimal, "" is the answer both for a value that
 * needs more bits than the width and for text it cannot read.
 */
#include "rules/number_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using rules::ConvertHexToDecimal;
using rules::TruncateLeadingZerosAndSpaces;

TEST(NumberText, TruncateLeadingZerosAndSpaces) {
  struct Case {
    std::string input, expected;
  };
  // A minus sign is kept only ahead of a nonzero digit, so "-000" and "-0 0" give "0". Only the
  // first minus is taken as a sign, so "--5" stays unchanged. When every character is a zero or a
  // space, the last one remains ("000" gives "0", "0 " gives " "). Trimming stops at the first
  // other character, including an embedded NUL.
  const Case cases[] = {
      {"007", "7"},
      {"0", "0"},
      {"000", "0"},
      {"", ""},
      {"  12", "12"},
      {"-007", "-7"},
      {"-0", "0"},
      {"- 5", "-5"},
      {"-", "-"},
      {"0 0 5", "5"},
      {"5 ", "5 "},
      {"--5", "--5"},
      {"  ", " "},
      {"-000", "0"},
      {"0 ", " "},
      {"100", "100"},
      {"0A0", "A0"},
      {"-0 0", "0"},
      {"1 0", "1 0"},
      {std::string("0\0"
                   "1",
                   3),
       std::string("\0"
                   "1",
                   2)},
  };
  // The input is printed in quotes so that leading and trailing spaces show in a failure message.
  for (const auto& c : cases) EXPECT_EQ(TruncateLeadingZerosAndSpaces(c.input), c.expected) << '"' << c.input << '"';
}

TEST(NumberText, ConvertHexToDecimal) {
  struct Case {
    std::string hex;
    int width;
    bool isSigned;
    std::string expected;
  };
  // With isSigned, the width's top bit counts as negative. For example, "10" at width 5 is 16,
  // which is 2^4 and so the top bit: it gives 16 - 32 = -16. But "8" at width 5 stays 8. Leading
  // zeros and spaces take no bits, so "00FF" fits 8 bits.
  const Case cases[] = {
      {"FF", 8, false, "255"},
      {"00FF", 8, false, "255"},
      {" 1F", 5, false, "31"},
      {"0", 2, false, "0"},
      {"", 8, false, "0"},
      {"1FF", 8, false, ""},
      {"20", 5, false, ""},
      {"FFFFFFFF", 32, false, "4294967295"},
      {"7FFFFFFF", 31, false, "2147483647"},
      {"FF", 8, true, "-1"},
      {"80", 8, true, "-128"},
      {"7F", 8, true, "127"},
      {"10", 5, true, "-16"},
      {"F", 4, true, "-1"},
      {"8", 5, true, "8"},
      // Exactly the width's bits convert; one bit more gives "".
      {"3", 2, false, "3"},
      {"4", 2, false, ""},
      {"7FFFFFF", 27, false, "134217727"},
      {"8000000", 27, false, ""},
      {"80000000", 32, true, "-2147483648"},
      {"FFFFFFFFFFFFFFFF", 64, true, "-1"},
      {"8000000000000000", 64, true, "-9223372036854775808"},
      {"FFFFFFFFFFFFFFFF", 100, false, "18446744073709551615"},
      {"10000000000000000", 100, false, ""},
      {std::string(10000, 'F'), 32, false, ""},
  };
  for (const auto& c : cases) {
    // Only the first 20 characters of the hex text are printed, which keeps the 10000-digit case's
    // message short.
    EXPECT_EQ(ConvertHexToDecimal(c.hex, c.width, c.isSigned), c.expected)
        << c.hex.substr(0, 20) << " width " << c.width << (c.isSigned ? " signed" : "");
  }
}

TEST(NumberText, ConvertHexToDecimalOutsideItsDigits) {
  // Lower-case digits read like upper-case ones; any other character has no
  // value and gives "" like a value that does not fit.
  EXPECT_EQ(ConvertHexToDecimal("ff", 8, false), "255");
  EXPECT_EQ(ConvertHexToDecimal("1G", 8, false), "");
  // A minus sign and an inner space are not digits. Text of only spaces gives "", while empty text
  // gives "0" in the table above.
  EXPECT_EQ(ConvertHexToDecimal("-1", 8, false), "");
  EXPECT_EQ(ConvertHexToDecimal("1 2", 12, false), "");
  EXPECT_EQ(ConvertHexToDecimal("  ", 8, false), "");
  EXPECT_EQ(ConvertHexToDecimal("\xFF", 8, false), "");
  // A width of zero or less fits nothing, so even "1" gives "".
  EXPECT_EQ(ConvertHexToDecimal("1", 0, true), "");
  EXPECT_EQ(ConvertHexToDecimal("1", -5, false), "");
}

}  // namespace
