// Every version of the vector kernels this processor runs, against plain
// character-by-character readings, for every start and length around the
// 64-byte chunks, where a fault at a chunk's edge, in the tail after the last
// whole chunk or in a CR LF split between spans would show.
#include "memread/vector_kernels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "tests/memread/plain_readings.h"

namespace {

using testsupport::PlainLineEnds;

bool IsLineEnd(char c) {
  return c == '\r' || c == '\n';
}

std::uint64_t PlainWordStarts(std::string_view span, bool afterSeparator) {
  const auto isSeparator = [](char c) { return c == ' ' || c == '\t' || c == ','; };
  std::uint64_t count = 0;
  bool separatorBefore = afterSeparator;
  for (const char c : span) {
    if (separatorBefore && !isSeparator(c)) ++count;
    separatorBefore = isSeparator(c);
  }
  return count;
}

// Line by line: the rest of the line at `from`, then each following line whose prefix the block shows whole.
memread::PrefixedLines PlainPrefixedLines(std::string_view block, std::size_t from, std::string_view prefix) {
  memread::PrefixedLines run;
  run.lastLineStart = from;
  for (;;) {
    run.end = from;
    while (run.end < block.size() && !IsLineEnd(block[run.end])) ++run.end;
    std::size_t next = run.end + 1;
    if (run.end == block.size() || (block[run.end] == '\r' && next == block.size())) return run;
    if (block[run.end] == '\r' && block[next] == '\n') ++next;
    if (block.substr(next, prefix.size()) != prefix) return run;
    ++run.lineEnds;
    run.lastLineStart = next;
    from = next + prefix.size();
  }
}

// Line ends, separators, the prefixes' characters, their neighbours in code and other characters.
std::string RandomText(std::mt19937& random, std::size_t size, std::string_view alphabet) {
  std::string text(size, ' ');
  for (char& c : text) c = alphabet[random() % alphabet.size()];
  return text;
}

// Comment lines of random lengths, now and then one without its prefix, an empty one or a lone CR.
std::string CommentLines(std::mt19937& random, std::size_t size, std::string_view prefix) {
  static const std::string_view kEnds[] = {"\r\n", "\n", "\r"};
  std::string text;
  while (text.size() < size) {
    const unsigned kind = random() % 40;
    if (kind != 0) text += prefix;
    if (kind == 1) text += prefix.substr(0, 1);
    text += std::string(random() % 150, kind == 2 ? '\r' : 'c');
    text += kEnds[random() % 3];
  }
  return text.substr(0, size);
}

class VectorKernelsTest : public testing::TestWithParam<const memread::VectorKernels*> {};

TEST_P(VectorKernelsTest, CountsAndSearchesAgreeWithAPlainReading) {
  const memread::VectorKernels& kernels = *GetParam();
  std::mt19937 random(11);
  // Dense text; long lines and words that span whole chunks; long runs of white space.
  const std::string dense = RandomText(random, 1000,
                                       std::string_view("\r\n\r\n\x0B\x0C\x8D\x8A ,\t\xA0\xAC\x89"
                                                        "ab",
                                                        16));
  const std::string sparse = RandomText(random, 1000, std::string(150, 'a') + "\r\n ,");
  const std::string spaces = RandomText(random, 1000, std::string(150, ' ') + "\t\n\v\f\r\x08\x0E\x1F!a");
  for (const std::string& text : {dense, sparse, spaces}) {
    for (std::size_t start = 0; start < 70; ++start) {
      for (std::size_t size = 0; start + size <= text.size(); size += start % 3 + 1) {
        const std::string_view span = std::string_view(text).substr(start, size);
        for (const bool after : {false, true}) {
          ASSERT_EQ(kernels.countLineEnds(span.data(), span.size(), after), PlainLineEnds(span, after))
              << start << " " << size;
          ASSERT_EQ(kernels.countWordStarts(span.data(), span.size(), after), PlainWordStarts(span, after))
              << start << " " << size;
        }
        ASSERT_EQ(kernels.nextLineEnd(text.data(), start + size, start),
                  std::min(text.find_first_of("\r\n", start), start + size))
            << start << " " << size;
        ASSERT_EQ(kernels.nextNonSpace(text.data(), start + size, start),
                  std::min(text.find_first_not_of(" \t\n\v\f\r", start), start + size))
            << start << " " << size;
      }
    }
  }
}

TEST_P(VectorKernelsTest, PrefixedLinesAgreeWithAPlainReading) {
  const memread::VectorKernels& kernels = *GetParam();
  std::mt19937 random(5);
  for (const std::string_view prefix : {std::string_view("--"), std::string_view("//"), std::string_view(";")}) {
    for (int round = 0; round < 4; ++round) {
      const std::string text = round == 0 ? RandomText(random, 700, "\r\n-/;c") : CommentLines(random, 3000, prefix);
      for (std::size_t size = text.size() - 140; size <= text.size(); ++size) {
        const std::string_view block = std::string_view(text).substr(0, size);
        for (std::size_t from = 0; from < 300; from += 7) {
          const memread::PrefixedLines expected = PlainPrefixedLines(block, from, prefix);
          const memread::PrefixedLines found =
              kernels.passPrefixedLines(block.data(), block.size(), from, prefix.data(), prefix.size());
          ASSERT_EQ(found.end, expected.end) << prefix << " " << round << " " << size << " " << from;
          ASSERT_EQ(found.lineEnds, expected.lineEnds) << prefix << " " << round << " " << size << " " << from;
          ASSERT_EQ(found.lastLineStart, expected.lastLineStart)
              << prefix << " " << round << " " << size << " " << from;
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryVersion, VectorKernelsTest,
                         testing::ValuesIn(memread::AvailableKernels().begin(), memread::AvailableKernels().end()),
                         [](const auto& version) { return std::string(version.param->name); });

TEST(VectorKernels, TheReadersUseTheWidestVersion) {
  EXPECT_EQ(&memread::Kernels(), memread::AvailableKernels().back());
  EXPECT_STREQ(memread::AvailableKernels().front()->name, "portable");
}

}  // namespace
