/*
 * Tests coe::ReadCoeFile through the coetest helpers. The contents are checked field by field:
 * statements with their line, keyword and value, the depth in use, radix and sign, and the 256
 * value slots. Line ends are tested as CR LF, CR alone or LF alone, including a CR LF split across
 * 64 KiB read blocks and a value that runs across blocks. Long and binary input is tested, with
 * quoted texts cut to 200 characters, and many values are counted. The last tests check the line
 * each message is tied to and the fallback when no tables are given.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coe/coe_reader.h"
#include "tests/coe/coe_test_support.h"

namespace {

using coetest::DialogContext;
using coetest::Expand;
using coetest::ReadBytes;
using coetest::ReadLines;

// Copies the first count slots for comparison; count must not exceed the number of slots.
std::vector<std::string> Slots(const coe::CoeFileContents& contents, std::size_t count) {
  return {contents.initValues.begin(), contents.initValues.begin() + static_cast<long>(count)};
}

TEST(CoeReader, LoadsTheExampleFile) {
  const auto result = ReadLines({
      "; example coefficients",
      "COMPNAME = ROM16;",
      "ADDRESSWIDTH = 4;",
      "DEPTH = 16;",
      "DATAWIDTH = 8;",
      "RADIX = 16;",
      "DEFAULT = 0;",
      "DATA = 01, 02, 04, 08,",
      "       10 20 40 80;",
  });
  // When the file fails, prints its first message.
  ASSERT_TRUE(result.contents) << result.messages.front();
  const auto& contents = *result.contents;
  EXPECT_TRUE(result.messages.empty());
  EXPECT_EQ(contents.compName.line, 2);
  EXPECT_EQ(contents.compName.keyword, "COMPNAME");
  EXPECT_EQ(contents.compName.value, "ROM16");
  // Values are kept as text, without the closing semicolon.
  EXPECT_EQ(contents.addressWidth.value, "4");
  EXPECT_EQ(contents.depth.value, "16");
  EXPECT_EQ(contents.dataWidth.value, "8");
  EXPECT_EQ(contents.radix.value, "16");
  EXPECT_EQ(contents.defaultValue.line, 7);
  // given() is false for a statement the file leaves out.
  EXPECT_FALSE(contents.isSigned.given());
  EXPECT_EQ(contents.depthInUse, "16");
  EXPECT_TRUE(contents.radixIsHex);
  EXPECT_TRUE(contents.valuesSigned);  // SIGNED left out reads as TRUE
  // Hex values lose their leading zeros ("01" becomes "1"). DATA runs on to the next line, and the
  // slots past the eight values hold the default.
  EXPECT_EQ(Slots(contents, 9), (std::vector<std::string>{"1", "2", "4", "8", "10", "20", "40", "80", "0"}));
  EXPECT_EQ(contents.initValues[255], "0");
}

TEST(CoeReader, FillsEverySlotFromTheDefaultThenTheValues) {
  // A lower-case keyword is read. Values are normalized: "-0" becomes "0", "0012" becomes "12" and
  // "-0030" becomes "-30". The default "-007" fills the rest as "-7".
  auto result = ReadLines({"compname = Rom16", "DEFAULT = -007", "DATA = 5 -0 0012", "-0030"});
  ASSERT_TRUE(result.contents);
  EXPECT_EQ(result.contents->compName.value, "Rom16");
  EXPECT_EQ(Slots(*result.contents, 5), (std::vector<std::string>{"5", "0", "12", "-30", "-7"}));
  EXPECT_EQ(result.contents->initValues[255], "-7");

  result = ReadLines({"RADIX = 16", "DEFAULT = 0a", "; no data section"});
  ASSERT_TRUE(result.contents);
  // The default "0a" fills every slot, upper-cased and without its zero.
  for (const auto& slot : result.contents->initValues) EXPECT_EQ(slot, "A");

  // Without DEFAULT the slots past the values hold "0".
  std::string values = "DATA =";
  // 40 values exceed the dialog depth of 32, but without DEFAULT they are accepted.
  for (int i = 1; i <= 40; ++i) values += " ff";
  result = ReadLines({"RADIX = 16", "SIGNED = false", values});
  ASSERT_TRUE(result.contents);
  EXPECT_FALSE(result.contents->valuesSigned);
  EXPECT_EQ(result.contents->initValues[39], "FF");
  EXPECT_EQ(result.contents->initValues[40], "0");
}

TEST(CoeReader, DepthWithLeadingZerosAppliesByValue) {
  auto result = ReadLines({"ADDRESSWIDTH = 6", "DEPTH = 064", "DEFAULT = 0"});
  ASSERT_TRUE(result.contents);
  EXPECT_EQ(result.contents->depth.value, "064");
  // The depth used is its value in plain decimal.
  EXPECT_EQ(result.contents->depthInUse, "64");

  // Without DEPTH the depth is 2 to the power of the address width in use.
  result = ReadLines({"ADDRESSWIDTH = 7", "DEFAULT = 0"});
  ASSERT_TRUE(result.contents);
  EXPECT_FALSE(result.contents->depth.given());
  EXPECT_EQ(result.contents->depthInUse, "128");
  result = ReadLines({"DEFAULT = 0"});
  ASSERT_TRUE(result.contents);
  EXPECT_EQ(result.contents->depthInUse, "32");  // the dialog's address width 5
}

TEST(CoeReader, CarriageReturnLineFeedLoneCarriageReturnAndLoneLineFeedEachEndALine) {
  struct Case {
    std::string bytes;
    int badLine;
  };
  // Each case puts "bad" on a known line; the expected line number shows which bytes ended a line.
  const Case cases[] = {
      {";1\r\n;2\r\nbad", 3},         {";1\r;2\rbad", 3}, {";1\n;2\nbad", 3},
      {";1\r\n;2\r;3\n\nbad\r\n", 5}, {"\n\r\r\nbad", 4},  // LF, then CR, then CR LF: three line ends
      {"\r\n\r\n\r\nbad", 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    const auto result = ReadBytes(c.bytes);
    ASSERT_FALSE(result.messages.empty());
    EXPECT_EQ(result.messages.front(), Expand("{P" + std::to_string(c.badLine) + "}\"BAD\"", result.path));
  }
  // A file whose lines end in LF alone reads line by line.
  const auto result = ReadBytes("ADDRESSWIDTH = 4\nDEPTH = 16\nDEFAULT = 1\n");
  ASSERT_TRUE(result.contents);
  EXPECT_EQ(result.contents->initValues[0], "1");
  EXPECT_EQ(result.contents->depth.line, 2);
}

TEST(CoeReader, CarriageReturnAndLineFeedSplitAcrossReadBlocks) {
  // The CR is the last byte of the first 64 KiB block, its LF the first of the next.
  const std::string first = ";" + std::string(64 * 1024 - 2, 'x') + "\r";
  const auto result = ReadBytes(first + "\nbad");
  ASSERT_FALSE(result.messages.empty());
  EXPECT_EQ(result.messages.front(), Expand("{P2}\"BAD\"", result.path));
}

TEST(CoeReader, AValueRunsOnAcrossReadBlocks) {
  const std::string head = "DEFAULT = 0\r\nDATA =";
  // The padding ends the first 64 KiB block after "12", so "345" arrives in the next block and
  // must be joined to it.
  const std::string bytes = head + std::string(64 * 1024 - head.size() - 2, ' ') + "12345, 6";
  const auto result = ReadBytes(bytes);
  ASSERT_TRUE(result.contents);
  // The third slot comes from the default.
  EXPECT_EQ(Slots(*result.contents, 3), (std::vector<std::string>{"12345", "6", "0"}));
}

TEST(CoeReader, TheLastLineNeedsNoLineEnd) {
  const auto result = ReadBytes("DEFAULT = 0\r\nDATA = 7");
  ASSERT_TRUE(result.contents);
  EXPECT_EQ(result.contents->initValues[0], "7");
}

TEST(CoeReader, ARejectedFileYieldsNoContents) {
  // Only the name's message appears, because the data check does not run after it.
  const auto result = ReadLines({"COMPNAME = 1abc", "DEFAULT = 0", "DATA = 1 2 3"});
  EXPECT_FALSE(result.contents);
  EXPECT_EQ(result.messages.size(), 1u);
}

TEST(CoeReader, EmptyFileNeedsTheDepthsValues) {
  // An empty file has no DEFAULT and no values, against the dialog's depth of 32.
  const auto result = ReadBytes("");
  EXPECT_FALSE(result.contents);
  EXPECT_EQ(result.messages, std::vector<std::string>{
                                 "Too few initialization values specified (or default value omitted) - 32 required"});
}

TEST(CoeReader, HeaderStatementsPastLine32767ReadNormally) {
  std::string bytes;
  for (int i = 0; i < 40000; ++i) bytes += ";\r\n";
  auto result = ReadBytes(bytes + "ADDRESSWIDTH = 4\r\nDEFAULT = 0\r\n");
  ASSERT_TRUE(result.contents);
  EXPECT_EQ(result.contents->addressWidth.line, 40001);
  result = ReadBytes(bytes + "RADIX = 2\r\nDEFAULT = 0\r\n");
  EXPECT_EQ(result.messages,
            std::vector<std::string>{Expand("{P40001}illegal radix \"2\" (radix must be 10 or 16)", result.path)});
}

TEST(CoeReader, ALineWithoutEndIsReadInBoundedPieces) {
  // Five MiB of letters without a line end: one keyword without "=".
  auto result = ReadBytes(std::string(5 << 20, 'a'));
  // The line is upper-cased and quoted to 200 characters plus "...". The missing values are still
  // counted afterwards.
  EXPECT_EQ(result.messages, (std::vector<std::string>{
                                 Expand("{P1}\"" + std::string(200, 'A') + "...\"", result.path),
                                 "Too few initialization values specified (or default value omitted) - 32 required"}));

  // A bad line is quoted up to 200 characters however long it runs on.
  result = ReadBytes("RADIX 16" + std::string(5 << 20, '\0'));
  // "RADIX 16" takes 8 of the 200 quoted characters, leaving 192 NULs.
  EXPECT_EQ(result.messages.front(), Expand("{P1}\"RADIX 16" + std::string(192, '\0') + "...\"", result.path));
}

TEST(CoeReader, BinaryBytesAreOrdinaryCharacters) {
  std::string bytes;
  // 131 is odd, so each run of 256 bytes holds every byte value once.
  for (int i = 0; i < 4096; ++i) bytes += static_cast<char>((i * 131 + 7) % 256);
  const auto result = ReadBytes(bytes);
  // Only a rejection with some message is required.
  EXPECT_FALSE(result.contents);
  EXPECT_FALSE(result.messages.empty());
}

TEST(CoeReader, TextsLongerThanAnyLegalValue) {
  const std::string digits300(300, '1');
  // A text over 200 characters is shown as its first 200 followed by "...".
  const std::string shown = std::string(200, '1') + "...";
  struct Case {
    std::vector<std::string> lines;
    std::string message;
  };
  // For the negative default the minus sign is one of the 200 characters shown.
  const Case cases[] = {
      {{"COMPNAME = " + std::string(300, 'n'), "DEFAULT = 0"},
       "{P1}component name \"" + std::string(200, 'n') + "...\" exceeds 8 characters"},
      {{"DATAWIDTH = " + digits300, "DEFAULT = 0"},
       "{P1}illegal width \"" + shown + "\" specified (legal range is 2 through 31 bits)"},
      {{"DATAWIDTH = " + digits300 + "x", "DEFAULT = 0"},
       "{P1}illegal width \"" + shown + "\" specified (must be an unsigned integer)"},
      {{"ADDRESSWIDTH = 6", "DEPTH = " + digits300, "DEFAULT = 0"},
       "{P2}illegal depth \"" + shown + "\" specified, depth must less than 64 greater than 48 and a multiple of 16"},
      {{"RADIX = 16", "DEFAULT = " + digits300}, "{P2}illegal default value \"" + shown + "\" for 8-bit data width"},
      {{"DEFAULT = -" + digits300},
       "{P1}illegal default value \"-" + std::string(199, '1') + "...\" for signed decimal 8-bit data"},
      {{"DEFAULT = 0", "DATA = " + digits300}, "error in data.  " + shown + " is an illegal value for radix 10"},
      // Far more leading zeros than any person writes: refused, not cut.
      {{"DEFAULT = 0", "DATA = " + std::string(300, '0') + "5"},
       "error in data.  " + std::string(200, '0') + "... is an illegal value for radix 10"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines.back().substr(0, 20));
    const auto result = ReadLines(c.lines);
    EXPECT_FALSE(result.contents);
    EXPECT_EQ(result.messages, std::vector<std::string>{Expand(c.message, result.path)});
  }
  // A value of 256 characters is still kept whole.
  const auto result = ReadLines({"DEFAULT = 0", "DATA = " + std::string(255, '0') + "5"});
  ASSERT_TRUE(result.contents);
  EXPECT_EQ(result.contents->initValues[0], "5");
}

TEST(CoeReader, ManyValuesAreCountedWithoutBeingKept) {
  // 100000 values without DEFAULT exceed the 256 slots, so the message gives the full count.
  std::string bytes = "DATA =\r\n";
  for (int i = 0; i < 100000; ++i) bytes += "1,";
  const auto result = ReadBytes(bytes);
  EXPECT_FALSE(result.contents);
  EXPECT_EQ(result.messages,
            std::vector<std::string>{"100000 initialization values specified, maximum allowed is 256"});
}

// A message that names a line is about that line; one about the values as a
// whole, or about the dialog's fields, is about no line (0).
TEST(CoeReader, EachMessageIsAboutTheLineItNames) {
  struct Case {
    std::vector<std::string> lines;
    std::vector<long> messageLines;
  };
  // A line the scan stops at gives its own line, then the count check gives 0. A repeated RADIX is
  // tied to its last statement, and a bad value to the line it stands on.
  const Case cases[] = {
      {{"; header", "DEFAULT = 0", "bad"}, {3, 0}},  // the scan stops at line 3; the count check still runs
      {{"COMPNAME = 1abc", "", "RADIX = 7", "DEFAULT = 0"}, {1, 3}},
      {{"RADIX = 10", "RADIX = 2", "DEFAULT = 0"}, {2}},  // the statement that counts
      {{"DATA = 1 2"}, {0}},
      {{"DEFAULT = 0", "DATA = 1,", "", "2, 3,", "4X 5"}, {5}},  // the line of the bad value
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines.back());
    EXPECT_EQ(ReadLines(c.lines).lines, c.messageLines);
  }

  memread::ReadContext noAddressWidth = DialogContext("");
  noAddressWidth.addressWidth = "";
  EXPECT_EQ(ReadLines({"; about the dialog", "DEFAULT = 0"}, noAddressWidth).lines, std::vector<long>{0});
}

TEST(CoeReader, FallsBackToTheStandardTablesWhenGivenNone) {
  memread::ReadContext context = DialogContext("");
  // No tables are given. The 12-bit data width still takes FFF.
  context.tables = nullptr;
  const auto result = ReadLines({"RADIX = 16", "DATAWIDTH = 12", "DEFAULT = FFF"}, context);
  EXPECT_TRUE(result.contents);
  EXPECT_TRUE(result.messages.empty());
}

}  // namespace
