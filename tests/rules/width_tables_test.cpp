/*
 * Checks WidthTables, which holds one row of limits for each bit width from 2 to 32: the hex
 * maximum, the unsigned maximum and the signed limits of each sign, each with its digit count.
 * Every entry is compared with text built by snprintf, then against known rows. Further tests
 * cover the flat storage layout, that each Fill function writes only its own table, that lookups
 * outside the widths throw, and how FitsLimit compares a number's text with a limit.
 */
#include "rules/width_tables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

using rules::Sign;
using rules::WidthTables;

// The value is cast to unsigned long long so that it matches %llu whatever type uint64_t is.
// Thirty-two bytes hold the 20 digits of the largest value.
std::string Decimal(std::uint64_t value) {
  char text[32];
  std::snprintf(text, sizeof text, "%llu", static_cast<unsigned long long>(value));
  return text;
}

// Upper-case hex with no leading zeros, matching texts such as "FF" in the tables.
std::string Hex(std::uint64_t value) {
  char text[32];
  std::snprintf(text, sizeof text, "%llX", static_cast<unsigned long long>(value));
  return text;
}

TEST(WidthTables, EveryEntryFollowsItsRule) {
  const WidthTables tables = rules::FilledWidthTables();
  for (int w = 2; w <= 32; ++w) {
    // The shifts are done in 64 bits so that w = 32 does not overflow. For w = 8: max is 255 and
    // half is 128, so the positive limit is "127" and the negative magnitude is "128".
    const std::uint64_t max = (std::uint64_t{1} << w) - 1;
    const std::uint64_t half = std::uint64_t{1} << (w - 1);
    SCOPED_TRACE(w);
    EXPECT_EQ(tables.hexDigitCount(w), static_cast<int>(Hex(max).size()));
    EXPECT_EQ(tables.hexMaxValue(w), Hex(max));
    EXPECT_EQ(tables.unsignedMaxValue(w), Decimal(max));
    EXPECT_EQ(tables.unsignedMaxDigits(w), static_cast<int>(Decimal(max).size()));
    EXPECT_EQ(tables.signedLimit(Sign::Positive, w), Decimal(half - 1));
    EXPECT_EQ(tables.signedLimit(Sign::Negative, w), Decimal(half));
    EXPECT_EQ(tables.signedLimitDigits(Sign::Positive, w), static_cast<int>(Decimal(half - 1).size()));
    EXPECT_EQ(tables.signedLimitDigits(Sign::Negative, w), static_cast<int>(Decimal(half).size()));
  }
}

TEST(WidthTables, FlatLayoutPutsBothSignsOfAWidthSideBySide) {
  const WidthTables tables = rules::FilledWidthTables();
  // One hex entry per width gives 31 entries. The signed table holds two per width, positive at
  // 2*(w-2) and negative just after it, so width 2 gives "1","2" and width 3 gives "3","4".
  EXPECT_EQ(tables.HexMaxValue.size(), 31u);
  EXPECT_EQ(tables.SignedLimit.size(), 62u);
  const std::string firstSigned[] = {"1", "2", "3", "4", "7", "8", "15", "16"};
  for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(tables.SignedLimit[i], firstSigned[i]) << i;
  EXPECT_EQ(tables.HexMaxValue[0], "3");
  EXPECT_EQ(tables.HexMaxValue[30], "FFFFFFFF");
  // 2*(27-2)+1 = 51 is the negative digit count for width 27: "67108864" has 8 digits.
  EXPECT_EQ(tables.SignedLimitDigits[2 * (27 - 2) + 1], 8);
}

TEST(WidthTables, KnownRows) {
  struct Row {
    int w;
    int hexDigits;
    std::string hexMax, unsignedMax;
    int unsignedDigits;
    std::string positive, negative;
    int signedDigits;
  };
  // One signedDigits column serves both signs, which holds only where the positive and negative
  // limits have equal length, as in every row listed.
  const Row rows[] = {
      {2, 1, "3", "3", 1, "1", "2", 1},
      {3, 1, "7", "7", 1, "3", "4", 1},
      {4, 1, "F", "15", 2, "7", "8", 1},
      {5, 2, "1F", "31", 2, "15", "16", 2},
      {8, 2, "FF", "255", 3, "127", "128", 3},
      {16, 4, "FFFF", "65535", 5, "32767", "32768", 5},
      {27, 7, "7FFFFFF", "134217727", 9, "67108863", "67108864", 8},
      {28, 7, "FFFFFFF", "268435455", 9, "134217727", "134217728", 9},
      {31, 8, "7FFFFFFF", "2147483647", 10, "1073741823", "1073741824", 10},
      {32, 8, "FFFFFFFF", "4294967295", 10, "2147483647", "2147483648", 10},
  };
  const WidthTables tables = rules::FilledWidthTables();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.w);
    EXPECT_EQ(tables.hexDigitCount(row.w), row.hexDigits);
    EXPECT_EQ(tables.hexMaxValue(row.w), row.hexMax);
    EXPECT_EQ(tables.unsignedMaxValue(row.w), row.unsignedMax);
    EXPECT_EQ(tables.unsignedMaxDigits(row.w), row.unsignedDigits);
    EXPECT_EQ(tables.signedLimit(Sign::Positive, row.w), row.positive);
    EXPECT_EQ(tables.signedLimit(Sign::Negative, row.w), row.negative);
    EXPECT_EQ(tables.signedLimitDigits(Sign::Positive, row.w), row.signedDigits);
    EXPECT_EQ(tables.signedLimitDigits(Sign::Negative, row.w), row.signedDigits);
  }
}

TEST(WidthTables, EachFillWritesOnlyItsOwnTable) {
  // A default-built WidthTables reads 0 and "" until a Fill function writes its entries.
  WidthTables tables;
  rules::FillHexMaxValue(tables);
  EXPECT_EQ(tables.hexMaxValue(8), "FF");
  EXPECT_EQ(tables.hexDigitCount(8), 0);
  EXPECT_EQ(tables.unsignedMaxValue(8), "");
  EXPECT_EQ(tables.signedLimit(Sign::Negative, 8), "");
}

TEST(WidthTables, LookupOutsideTheWidthsIsReported) {
  const WidthTables tables = rules::FilledWidthTables();
  // Widths 1 and 33 lie just outside 2 to 32.
  EXPECT_THROW(tables.hexMaxValue(1), std::out_of_range);
  EXPECT_THROW(tables.signedLimit(Sign::Negative, 33), std::out_of_range);
}

TEST(WidthTables, LimitComparisonAtWidthEight) {
  const WidthTables tables = rules::FilledWidthTables();
  // FitsLimit first compares lengths: fewer digits than the limit fits ("99" against 3 digits) and
  // more does not ("1000"). Text of equal length is compared with the limit's text.
  const auto fitsUnsigned = [&](const std::string& v) {
    return rules::FitsLimit(v, tables.unsignedMaxDigits(8), tables.unsignedMaxValue(8));
  };
  const auto fitsHex = [&](const std::string& v) {
    return rules::FitsLimit(v, tables.hexDigitCount(8), tables.hexMaxValue(8));
  };
  const auto fitsSigned = [&](Sign sign, const std::string& magnitude) {
    return rules::FitsLimit(magnitude, tables.signedLimitDigits(sign, 8), tables.signedLimit(sign, 8));
  };
  EXPECT_TRUE(fitsUnsigned("255"));
  EXPECT_TRUE(fitsUnsigned("99"));
  EXPECT_FALSE(fitsUnsigned("256"));
  EXPECT_FALSE(fitsUnsigned("1000"));
  EXPECT_TRUE(fitsHex("FF"));
  EXPECT_TRUE(fitsHex("A"));
  EXPECT_FALSE(fitsHex("100"));
  EXPECT_TRUE(fitsSigned(Sign::Positive, "127"));
  EXPECT_TRUE(fitsSigned(Sign::Negative, "128"));
  EXPECT_FALSE(fitsSigned(Sign::Positive, "128"));
  EXPECT_FALSE(fitsSigned(Sign::Negative, "129"));
}

TEST(WidthTables, LimitComparisonIsByCharacterCode) {
  EXPECT_TRUE(rules::FitsLimit("9F", 2, "FF"));  // digits sort before letters
  // "G0" has the limit's length and 'G' sorts after 'F', so it fails; the comparison does not
  // check that the characters are digits.
  EXPECT_FALSE(rules::FitsLimit("G0", 2, "FF"));
  EXPECT_FALSE(rules::FitsLimit("\xE9", 1, "F"));  // 8-bit characters sort after ASCII
  // Empty text is shorter than the one-digit limit, so it fits.
  EXPECT_TRUE(rules::FitsLimit("", 1, "3"));
}

}  // namespace
