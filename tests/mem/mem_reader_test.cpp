#include "mem/mem_reader.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "tests/coe/coe_test_support.h"
#include "tests/memformats/memformats_test_support.h"

namespace {

using memformatstest::ReadMem;
using memformatstest::Slots;

TEST(MemReader, LoadsWordsCommentsAndAddressesWithTheDialogsShape) {
  const auto result = ReadMem(
      "// a small table\n"
      "ff 01 0a /* a block comment\n"
      "   over two lines */ 3//no blank before the comment\n"
      "@8 dead_beef\tB\n"
      "@1f 7\n");
  ASSERT_TRUE(result.contents);
  const auto& contents = *result.contents;
  EXPECT_FALSE(contents.addressWidth.given());
  EXPECT_FALSE(contents.dataWidth.given());
  EXPECT_FALSE(contents.depth.given());
  EXPECT_EQ(contents.depthInUse, "32");  // the dialog's
  EXPECT_TRUE(contents.radixIsHex);
  EXPECT_EQ(Slots(contents, 11),
            (std::vector<std::string>{"FF", "1", "A", "3", "0", "0", "0", "0", "DEADBEEF", "B", "0"}));
  EXPECT_EQ(contents.initValues[31], "7");
  EXPECT_EQ(contents.initValues[32], "0");
}

TEST(MemReader, AnAddressGivenAgainTakesTheLastValue) {
  const auto result = ReadMem("1 2 3\n@1 9\n@0000 8");
  ASSERT_TRUE(result.contents);
  EXPECT_EQ(Slots(*result.contents, 4), (std::vector<std::string>{"8", "9", "3", "0"}));
}

TEST(MemReader, ReadsAsDeepAsTheDialogsDepth) {
  auto context = coetest::DialogContext("");
  context.addressWidth = "8";
  context.depth = "256";
  std::string words;
  for (int i = 0; i < 256; ++i) words += "0" + std::to_string(i % 10) + (i % 16 == 15 ? "\r\n" : " ");
  const auto result = ReadMem(words, context);
  ASSERT_TRUE(result.contents) << result.Message(0);
  EXPECT_EQ(result.contents->depthInUse, "256");
  EXPECT_EQ(result.contents->initValues[255], "5");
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
      {"1 2\n  x3", 2, "illegal value \"x3\" (must be hexadecimal)"},
      {"0x1F", 1, "illegal value \"0x1F\" (must be hexadecimal)"},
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
    EXPECT_FALSE(result.contents);
    EXPECT_EQ(result.Message(c.line), c.message);
  }
}

TEST(MemReader, RefusesMoreThan256ValuesEvenWithinTheDepth) {
  std::string file;
  for (int pass = 0; pass < 2; ++pass) {
    file += "@0\n";
    for (int i = 0; i < 200; ++i) file += "1\n";
  }
  // At depth 32 the 33rd value is beyond it first.
  EXPECT_EQ(ReadMem(file).Message(34), "value \"1\" falls at address 20, beyond the last address 1F (depth 32)");
  auto context = coetest::DialogContext("");
  context.addressWidth = "8";
  context.depth = "256";
  // Line 1 "@0", lines 2 to 201 values, line 202 "@0", then values again: the 257th value is on line 259.
  EXPECT_EQ(ReadMem(file, context).Message(259), "more than 256 values in file");
}

TEST(MemReader, RefusesWithoutReadingWhenTheDialogShowsNoUsableDepth) {
  for (const std::string depth : {"---", "", "0", "512", "3 2"}) {
    SCOPED_TRACE(depth);
    auto context = coetest::DialogContext("");
    context.depth = depth;
    EXPECT_EQ(ReadMem("1 2 3", context).Message(0), "no depth in file and illegal depth \"" + depth + "\" in dialog");
  }
}

TEST(MemReader, AWordTooLongForAnyMeaningStopsTheRead) {
  const auto result = ReadMem("1\n" + std::string(1000000, '0'));
  EXPECT_EQ(result.Message(2), "\"" + std::string(200, '0') + "...\" is longer than 256 characters");
}

TEST(MemReader, LineEndsAndCommentsCountLines) {
  struct Case {
    std::string bytes;
    long badLine;
  };
  const Case cases[] = {
      {"1\r\n2\r\nxyz", 3}, {"1\r2\rxyz", 3}, {"1\n2\nxyz", 3}, {"// 1\r\n/* 2\r3\n\n */ xyz\r\n", 5},
      {"\n\r\r\nxyz", 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(ReadMem(c.bytes).Message(c.badLine), "illegal value \"xyz\" (must be hexadecimal)");
  }
}

// Editors that start a UTF-8 file with a byte order mark: the mark is no
// part of the contents; the same bytes anywhere else, or only part of the
// mark, are.
TEST(MemReader, AByteOrderMarkAtTheStartIsPassedOver) {
  const auto marked = ReadMem(
      "\xEF\xBB\xBF"
      "1F 2\n3");
  ASSERT_TRUE(marked.contents);
  EXPECT_EQ(Slots(*marked.contents, 3), (std::vector<std::string>{"1F", "2", "3"}));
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

TEST(MemReader, APathThatCannotBeReadThrowsAReadFailure) {
  const testsupport::TempFolder folder;
  auto context = coetest::DialogContext(folder.path() + "/missing.mem");
  try {
    mem::ReadMemFile(context, [](const memread::FileMessage&) { FAIL() << "no message expected"; });
    FAIL() << "no failure";
  } catch (const memread::ReadFailure& failure) {
    EXPECT_EQ(failure.errorNumber, ENOENT);
  }
}

}  // namespace
