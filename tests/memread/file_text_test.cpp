/*
 * Checks that FileText keeps texts of up to 256 characters whole and longer ones as their first
 * 256 plus their full length, that Shown cuts a text longer than 200 characters to 200 plus "...",
 * and that AllCharacters also covers characters appended after the kept part.
 */
#include "memread/file_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using memread::FileText;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

TEST(FileText, KeepsShortTextsWhole) {
  const FileText text(std::string(256, '7'));
  EXPECT_FALSE(text.OverLong());
  EXPECT_TRUE(text.Is(std::string(256, '7')));
  EXPECT_EQ(text.Shown(), std::string(200, '7') + "...");
  EXPECT_EQ(FileText(std::string(200, '7')).Shown(), std::string(200, '7'));
}

TEST(FileText, KeepsTheStartLengthAndCharactersOfALongText) {
  FileText text(std::string(1000, '1'));
  EXPECT_TRUE(text.OverLong());
  EXPECT_EQ(text.Length(), 1000u);
  EXPECT_EQ(text.Kept(), std::string(256, '1'));
  EXPECT_FALSE(text.Is(std::string(256, '1')));
  EXPECT_TRUE(text.AllCharacters(IsDigit));
  text.Append('x');
  EXPECT_FALSE(text.AllCharacters(IsDigit));
  EXPECT_EQ(text.Shown(), std::string(200, '1') + "...");
}

TEST(FileText, UpperCaseChangesOnlyAsciiLetters) {
  EXPECT_EQ(rules::ascii::UpperCase(std::string("aZ_\xE9\xFF"
                                                "z")),
            "AZ_\xE9\xFF"
            "Z");
}

}  // namespace
