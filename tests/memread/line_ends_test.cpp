// Line ends found and counted in masks against a plain character-by-character
// reading, for every length and start around the mask size, where a fault at a
// mask's edge, in the tail after the last whole mask or in a CR LF split
// between spans would show.
#include "memread/line_ends.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

#include "tests/memread/plain_readings.h"

namespace {

using testsupport::PlainLineEnds;

// Line ends, the characters next to them in code, and other characters.
std::string RandomText(std::mt19937& random, std::size_t size) {
  static const std::string kAlphabet(
      "\r\n\r\n\x0B\x0C\x8D\x8A"
      "ab ;",
      12);
  std::string text(size, ' ');
  for (char& c : text) c = kAlphabet[random() % kAlphabet.size()];
  return text;
}

TEST(LineEnds, LineEndsAgreeWithAPlainReading) {
  std::mt19937 random(11);
  const std::string text = RandomText(random, 1000);
  for (std::size_t start = 0; start < 70; ++start) {
    for (std::size_t size = 0; start + size <= text.size(); size += start % 3 + 1) {
      const std::string_view span = std::string_view(text).substr(start, size);
      for (const bool after : {false, true}) {
        ASSERT_EQ(memread::CountLineEnds(span, after), PlainLineEnds(span, after)) << start << " " << size;
      }
    }
    // Every line end of the rest of the text in turn, from every position.
    const std::string_view rest = std::string_view(text).substr(start);
    memread::LineEndFinder finder(rest);
    for (std::size_t from = 0; from <= rest.size(); ++from) {
      ASSERT_EQ(finder.Next(from), std::min(rest.find_first_of("\r\n", from), rest.size())) << start << " " << from;
    }
  }
  // Lines far longer than the masks reach, and a block without any line end.
  const std::string longLines = std::string(300, 'x') + "\r" + std::string(500, 'y') + "\n" + std::string(200, 'z');
  memread::LineEndFinder finder(longLines);
  EXPECT_EQ(finder.Next(0), 300u);
  EXPECT_EQ(finder.Next(301), 801u);
  EXPECT_EQ(finder.Next(802), longLines.size());
  EXPECT_EQ(memread::CountLineEnds(longLines, false), 2u);
}

}  // namespace
