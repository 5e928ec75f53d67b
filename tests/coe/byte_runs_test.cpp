// The block-wise runs against a plain character-by-character reading, for
// every length and start around the block size, where a fault in the blocks'
// edges or in the tail after the last whole block would show.
#include "coe/byte_runs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

namespace {

std::uint64_t PlainValueStarts(std::string_view run, bool afterSeparator) {
  std::uint64_t count = 0;
  bool separatorBefore = afterSeparator;
  for (const char c : run) {
    if (separatorBefore && !coe::IsDataSeparator(c)) ++count;
    separatorBefore = coe::IsDataSeparator(c);
  }
  return count;
}

// Separators, other characters and the separators' codes with the top bit set.
std::string RandomText(std::mt19937& random, std::size_t size) {
  static const std::string kAlphabet(" \t,\n\r!+-0aA\xA0\xAC\x89", 15);  // the 15th is the closing NUL
  std::string text(size, ' ');
  for (char& c : text) c = kAlphabet[random() % kAlphabet.size()];
  return text;
}

TEST(ByteRuns, RunLengthFindsTheFirstOtherCharacterAnywhere) {
  for (std::size_t size = 0; size <= 200; ++size) {
    const std::string run(size, '\n');
    EXPECT_EQ(coe::RunLength(run, '\n'), size);
    // The run broken at every place, by a character one bit away from a line feed.
    for (std::size_t at = 0; at < size; ++at) {
      std::string broken = run;
      broken[at] = '\x0B';
      EXPECT_EQ(coe::RunLength(broken, '\n'), at) << size << " " << at;
    }
  }
  EXPECT_EQ(coe::RunLength("\xFF\xFF\xFE", '\xFF'), 2u);
}

TEST(ByteRuns, ValueStartsAgreeWithAPlainCount) {
  std::mt19937 random(7);
  const std::string text = RandomText(random, 1000);
  for (std::size_t start = 0; start < 70; ++start) {
    for (std::size_t size = 0; start + size <= text.size(); size += start % 3 + 1) {
      const std::string_view run = std::string_view(text).substr(start, size);
      for (const bool after : {false, true}) {
        ASSERT_EQ(coe::CountValueStarts(run, after), PlainValueStarts(run, after)) << start << " " << size;
      }
    }
  }
}

TEST(ByteRuns, ValueStartsOfTypicalRuns) {
  struct Case {
    std::string run;
    bool afterSeparator;
    std::uint64_t starts;
  };
  const Case cases[] = {
      {"", true, 0},
      {"1", true, 1},
      {"1", false, 0},
      {",,\t ", true, 0},
      {"12, 34", false, 1},
      {" 12,34\t5", false, 3},
      {"ff ,,ee", true, 2},
      // Every value starts after a separator: far more values than one block holds.
      {[] {
         std::string run;
         for (int i = 0; i < 1000; ++i) run += "1234, ";
         return run;
       }(),
       true, 1000},
      {std::string(5000, 'x'), true, 1},
      {std::string(129, ',') + "7", false, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(coe::CountValueStarts(c.run, c.afterSeparator), c.starts) << c.run.substr(0, 20);
  }
}

}  // namespace
