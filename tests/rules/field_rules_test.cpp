/*
 * Exercises the field checks in rules. It covers which keystrokes a numeric box or a
 * component-name box accepts, whether a component name or width text passes, and how
 * LeadingNumberValue reads the number at the start of a text. Width checks judge that leading
 * number, so they take on its prefixes, exponent letters and decimal handling.
 */
#include "rules/field_rules.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

namespace {

using rules::JustANumeralOrBackspace;
using rules::KosherComponentName;
using rules::KosherDataWidth;
using rules::LeadingNumberValue;

TEST(FieldRules, OnlyDigitsAndBackspacePassTheNumericKeystrokeRule) {
  for (int code = -1; code < 300; ++code) {
    // Only the ASCII digits 48 through 57 and backspace 8 give 1. The loop also tries −1 and codes
    // past 255.
    const int expected = (code >= 48 && code <= 57) || code == 8 ? 1 : 0;
    EXPECT_EQ(JustANumeralOrBackspace(code), expected) << code;
  }
}

TEST(FieldRules, ComponentNames) {
  struct Case {
    std::string name;
    int expected;
  };
  // The reserved word is matched ignoring case. A leading digit, or a control character such as
  // line feed, tab or DEL, fails, while underscore, dash, space and UTF-8 bytes pass.
  const Case cases[] = {
      {"fifo", 0}, {"FIFO", 0}, {"FiFo", 0},   {"FIFO1", 1}, {"1abc", 0}, {"9", 0},     {"_1", 1},
      {"-1", 1},   {"a b", 1},  {"myfifo", 1}, {"a\nb", 0},  {"ab\t", 0}, {"x\x7f", 0}, {"caf\xc3\xa9", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(KosherComponentName(c.name, "FIFO"), c.expected) << c.name;
}

TEST(FieldRules, WidthsAreJudgedByTheirLeadingNumber) {
  struct Case {
    std::string text;
    int expected;
  };
  // For the range 4 to 80: 016 and "1 6" read as 16, &H10 and &o20 are hex and octal 16, and 1D1
  // is 10. 80.5 exceeds 80, and twenty nines are far past it.
  const Case cases[] = {
      {"4", 1},    {"80", 1},    {"3", 0},    {"81", 0},
      {"016", 1},  {"", 0},      {"9", 1},    {std::string(20, '9'), 0},
      {"1 6", 1},  {"16abc", 1}, {"abc", 0},  {"&H10", 1},
      {"&o20", 1}, {"1.6E1", 1}, {"16.5", 1}, {"80.5", 0},
      {"1D1", 1},  {"1\n6", 0},  // a line feed would break the hand-off line
      {"-16", 0},  {"+16", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(KosherDataWidth(c.text, 4, 80), c.expected) << c.text;
}

TEST(FieldRules, LeadingNumberValue) {
  struct Case {
    std::string text;
    double value;
  };
  // Spaces are skipped anywhere, D works as an exponent letter like E, and &H or &O mark hex or
  // octal. Reading stops at the first character that fits none of these, so &h1g is 1, 1E is 1 and
  // &Q1 is 0.
  const Case cases[] = {
      {"", 0},     {"x1", 0},    {" 1 2 ", 12}, {"12abc", 12},       {"4.5", 4.5}, {".5", 0.5},
      {"5.", 5},   {"-3", -3},   {"1e2", 100},  {"1E", 1},           {"2d1", 20},  {"&HFF", 255},
      {"&h1g", 1}, {"&O17", 15}, {"&Q1", 0},    {"1e999", HUGE_VAL},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(LeadingNumberValue(c.text), c.value) << c.text;
}

// The window toolkit adopts the user's locale at start-up; under a
// comma-decimal one the C library reads "80.5" as 80.
TEST(FieldRules, NumbersReadTheSameUnderEveryLocale) {
  // The current locale is saved before switching and restored at the end. A missing locale skips
  // the test before anything changes.
  const std::string current = std::setlocale(LC_ALL, nullptr);
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
    GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed (scripts/install-dependencies.sh makes it)";
  }
  EXPECT_DOUBLE_EQ(LeadingNumberValue("80.5"), 80.5);
  EXPECT_DOUBLE_EQ(LeadingNumberValue("3.9E1"), 39);
  EXPECT_DOUBLE_EQ(LeadingNumberValue(".5"), 0.5);
  EXPECT_EQ(KosherDataWidth("80.5", 4, 80), 0);
  EXPECT_EQ(KosherDataWidth("3.9E1", 4, 80), 1);
  std::setlocale(LC_ALL, current.c_str());
}

// Beyond the range of a double a number reads as the C library reads it.
TEST(FieldRules, NumbersBeyondADouble) {
  struct Case {
    std::string text;
    double value;
  };
  // Overflow reads as plus or minus HUGE_VAL and underflow as 0. 400 nines times 10^−400 is 1 −
  // 10^−400, which is 1.0 as a double.
  const Case cases[] = {
      {"1e400", HUGE_VAL},
      {"-1e400", -HUGE_VAL},
      {"1e99999999999999999999", HUGE_VAL},
      {std::string(400, '9'), HUGE_VAL},
      {"0." + std::string(400, '0') + "1", 0},
      {"1e-400", 0},
      {"-1e-99999999999999999999", 0},
      {std::string(400, '9') + "e-400", 1.0},  // in range after all
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(LeadingNumberValue(c.text), c.value) << c.text;
}

TEST(FieldRules, ComponentNameKeystrokes) {
  struct Case {
    std::string stored;
    int key;
    bool rejected;
  };
  // A key is refused once the name has 8 characters, except backspace, and any key other than a
  // letter, digit, _, - or backspace is refused. A refused key is set to 0 through the reference.
  const Case cases[] = {
      {"abcdefg", 'h', false}, {"", 'Z', false},        {"", '0', false},        {"", '_', false},
      {"", '-', false},        {"", 8, false},          {"abcdefgh", 'a', true}, {"abcdefgh", '1', true},
      {"abcdefgh", '_', true}, {"abcdefgh", '-', true}, {"abcdefgh", 8, false},  {"", ' ', true},
      {"", '.', true},         {"", '+', true},         {"", 13, true},          {"", 233, true},
  };
  for (const auto& c : cases) {
    int key = c.key;
    EXPECT_EQ(rules::RejectComponentNameKey(c.stored, key), c.rejected) << c.stored << " " << c.key;
    EXPECT_EQ(key, c.rejected ? 0 : c.key);
  }
}

}  // namespace
