/*
 * Tests mem::ReadMemFile through readtest::Read, which runs it on bytes named "values.mem" against
 * a dialog context. A .mem file states no widths or depth, so the image takes the dialog's depth.
 * Values come out as uppercase hexadecimal, and each value keeps the line of its word, with 0
 * where no word sets it. The tests cover "@" addresses, repeated addresses, the cap of 256 values,
 * refusals with one message per problem and its line, x and z digits, and byte order marks away
 * from the start.
 */
#include "mem/mem_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/memread/read_test_support.h"

namespace {

using readtest::DialogContext;
using readtest::Slots;

// The default context gives depth 32, which the tests below see as image.depth and as the last
// address 1F.
readtest::ReadResult ReadMem(const std::string& bytes, const memread::ReadContext& context = DialogContext("")) {
  return readtest::Read(mem::ReadMemFile, "values.mem", bytes, context);
}

// "@8" moves the next word to slot 8, underscores inside a word are dropped (dead_beef becomes
// DEADBEEF), and "//" ends a word even without a blank. "@1f" puts 7 in slot 31, the last slot of
// depth 32.
TEST(MemReader, LoadsWordsCommentsAndAddressesWithTheDialogsShape) {
  const auto result = ReadMem(
      "// a small table\n"
      "ff 01 0a /* a block comment\n"
      "   over two lines */ 3//no blank before the comment\n"
      "@8 dead_beef\tB\n"
      "@1f 7\n");
  ASSERT_TRUE(result.image);
  const auto& image = *result.image;
  EXPECT_FALSE(image.addressWidth.stated());
  EXPECT_FALSE(image.dataWidth.stated());
  EXPECT_FALSE(image.depth.stated());
  EXPECT_EQ(image.depth.text, "32");  // the dialog's
  EXPECT_EQ(image.radix, memread::MemoryImage::Radix::Hex);
  EXPECT_EQ(Slots(image, 11),
            (std::vector<std::string>{"FF", "1", "A", "3", "0", "0", "0", "0", "DEADBEEF", "B", "0"}));
  EXPECT_EQ(image.values[31], "7");
  EXPECT_EQ(image.values[32], "0");
  // Each value with the line of its word; none where no word gives one.
  EXPECT_EQ((std::vector<long>(image.valueLines.begin(), image.valueLines.begin() + 11)),
            (std::vector<long>{2, 2, 2, 3, 0, 0, 0, 0, 4, 4, 0}));
  EXPECT_EQ(image.valueLines[31], 5);
}

TEST(MemReader, AnAddressGivenAgainTakesTheLastValue) {
  const auto result = ReadMem("1 2 3\n@1 9\n@0000 8");
  ASSERT_TRUE(result.image);
  EXPECT_EQ(Slots(*result.image, 4), (std::vector<std::string>{"8", "9", "3", "0"}));
  EXPECT_EQ(result.image->valueLines[1], 2);
}

TEST(MemReader, ReadsAsDeepAsTheDialogsDepth) {
  auto context = DialogContext("");
  context.addressWidth = "8";
  context.depth = "256";
  std::string words;
  // 256 two-digit words, sixteen to a CR LF line. Slot 255 holds "05", stored without its leading
  // zero as "5".
  for (int i = 0; i < 256; ++i) words += "0" + std::to_string(i % 10) + (i % 16 == 15 ? "\r\n" : " ");
  const auto result = ReadMem(words, context);
  ASSERT_TRUE(result.image) << result.Message(0);
  EXPECT_EQ(result.image->depth.text, "256");
  EXPECT_EQ(result.image->values[255], "5");
}

TEST(MemReader, RefusesTheFirstProblemWithOneMessageAboutItsLine) {
  struct Case {
    std::string file;
    long line;
    std::string message;
  };
  std::string words32;
  for (int i = 0; i < 32; ++i) words32 += "1 ";
  const Case cases[] = {
      {"1 2\n  g3", 2, "illegal value \"g3\" (must be hexadecimal)"},
      {"0h1F", 1, "illegal value \"0h1F\" (must be hexadecimal)"},
      {"_1", 1, "illegal value \"_1\" (must be hexadecimal)"},
      {"1 / 2", 1, "illegal value \"/\" (must be hexadecimal)"},
      {"1 2/", 1, "illegal value \"2/\" (must be hexadecimal)"},
      {"@", 1, "illegal address \"@\" (must be hexadecimal)"},
      {"@_1", 1, "illegal address \"@_1\" (must be hexadecimal)"},
      {"\n@1g", 2, "illegal address \"@1g\" (must be hexadecimal)"},
      {"@20 1", 1, "address \"@20\" is beyond the last address 1F (depth 32)"},
      {"@FFFFFFFFFFFFFFFFFFFFFF 1", 1, "address \"@FFFFFFFFFFFFFFFFFFFFFF\" is beyond the last address 1F (depth 32)"},
      {"@1e 1 2\n3", 2, "value \"3\" falls at address 20, beyond the last address 1F (depth 32)"},
      {words32 + "\n\n01", 3, "value \"01\" falls at address 20, beyond the last address 1F (depth 32)"},
      {"1 /* never\n closed *", 1, "comment begun with \"/*\" is not closed"},
      {"/*/ 1", 1, "comment begun with \"/*\" is not closed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const auto result = ReadMem(c.file);
    EXPECT_FALSE(result.image);
    EXPECT_EQ(result.Message(c.line), c.message);
  }
}

TEST(MemReader, RefusesMoreThan256ValuesEvenWithinTheDepth) {
  std::string file;
  for (int pass = 0; pass < 2; ++pass) {
    // Each pass restarts at address 0 and adds 200 values, one per line.
    file += "@0\n";
    for (int i = 0; i < 200; ++i) file += "1\n";
  }
  // At depth 32 the 33rd value is beyond it first, and again after the second "@0".
  const auto shallow = ReadMem(file);
  ASSERT_EQ(shallow.messages.size(), 2u);
  EXPECT_EQ(shallow.messages[0].line, 34);
  EXPECT_EQ(shallow.messages[0].text, "value \"1\" falls at address 20, beyond the last address 1F (depth 32)");
  EXPECT_EQ(shallow.messages[1].line, 235);
  auto context = DialogContext("");
  context.addressWidth = "8";
  context.depth = "256";
  // Line 1 "@0", lines 2 to 201 values, line 202 "@0", then values again: the 257th value is on line 259.
  EXPECT_EQ(ReadMem(file, context).Message(259), "more than 256 values in file");
}

TEST(MemReader, RefusesWithoutReadingWhenTheDialogShowsNoUsableDepth) {
  for (const std::string depth : {"---", "", "0", "512", "3 2"}) {
    SCOPED_TRACE(depth);
    auto context = DialogContext("");
    context.depth = depth;
    EXPECT_EQ(ReadMem("1 2 3", context).Message(0), "no depth in file and illegal depth \"" + depth + "\" in dialog");
  }
}

// Line ends in either kind of comment (the conformance suite has the rest).
TEST(MemReader, CommentsCountTheirLineEnds) {
  EXPECT_EQ(ReadMem("// 1\r\n/* 2\r3\n\n */ xyz\r\n").Message(5), "illegal value \"xyz\" (must be hexadecimal)");
}

// A byte order mark is passed over only at the very start (the conformance
// suite has that): the same bytes anywhere else, or only part of the mark,
// are contents.
TEST(MemReader, AByteOrderMarkElsewhereOrInPartIsContents) {
  // After a line end the mark's bytes join the word "2" and make it illegal.
  EXPECT_EQ(ReadMem("1F\n\xEF\xBB\xBF"
                    "2")
                .Message(2),
            "illegal value \"\xEF\xBB\xBF"
            "2\" (must be hexadecimal)");
  EXPECT_EQ(ReadMem("\xEF\xBB"
                    "2")
                .Message(1),
            "illegal value \"\xEF\xBB"
            "2\" (must be hexadecimal)");
  EXPECT_EQ(ReadMem("\xEF").Message(1), "illegal value \"\xEF\" (must be hexadecimal)");
}

}  // namespace

namespace {

// Four-state values: unknown and floating digits are 0 bits, with one warning
// at the first.
TEST(MemReader, XAndZDigitsAreZeroBitsWithOneWarning) {
  const auto result = ReadMem("// four-state\n1x 2\nZz_f xXzZ\n0x1F\n");
  ASSERT_TRUE(result.image);
  EXPECT_EQ(Slots(*result.image, 5), (std::vector<std::string>{"10", "2", "F", "0", "1F"}));
  ASSERT_EQ(result.messages.size(), 1u);
  const toolkit::FileMessage& warning = result.messages.front();
  EXPECT_EQ(warning.severity, toolkit::FileMessage::Severity::Warning);
  EXPECT_EQ(warning.line, 2);
  EXPECT_EQ(warning.text, "x and z digits are read as 0 bits (first in \"1x\")");
  // An address is hexadecimal digits only.
  EXPECT_EQ(ReadMem("@1x 5").Message(1), "illegal address \"@1x\" (must be hexadecimal)");
}

TEST(MemReader, ReportsEveryProblemInLineOrderAndGoesOnAfterEach) {
  const auto result = ReadMem("1 G 2\n@40\n3 H x\n/* open");
  EXPECT_FALSE(result.image);
  std::vector<std::pair<long, std::string>> found;
  for (const auto& message : result.messages) found.emplace_back(message.line, message.text);
  const std::vector<std::pair<long, std::string>> expected = {
      {1, "illegal value \"G\" (must be hexadecimal)"}, {2, "address \"@40\" is beyond the last address 1F (depth 32)"},
      {3, "illegal value \"H\" (must be hexadecimal)"}, {3, "x and z digits are read as 0 bits (first in \"x\")"},
      {4, "comment begun with \"/*\" is not closed"},
  };
  EXPECT_EQ(found, expected);
}

}  // namespace
