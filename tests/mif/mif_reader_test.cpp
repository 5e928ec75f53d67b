#include "mif/mif_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/memread/read_test_support.h"

namespace {

using readtest::Slots;
using Radix = memread::MemoryImage::Radix;

// Every read uses the same file name, so cases differ only in their bytes.
readtest::ReadResult ReadMif(const std::string& bytes) {
  return readtest::Read(mif::ReadMifFile, "values.mif", bytes);
}

// A file of 32 words of 8 bits with the given radix statements; its entries start on line 4 + the radix lines.
std::string Mif(const std::string& entries, const std::string& radixes = "") {
  return "WIDTH = 8;\nDEPTH = 32;\n" + radixes + "CONTENT BEGIN\n" + entries + "\nEND;\n";
}

// Keywords match in any case and spacing, and both comment kinds are skipped. A list of values
// fills consecutive addresses, while a range repeats its list in turn: [8..12] with A b gives A B
// A B A.
TEST(MifReader, LoadsHeaderCommentsAndEveryKindOfEntry) {
  const auto result = ReadMif(
      "-- a small table\n"
      "% a block comment\n"
      "  over two lines %\n"
      "width = 8;\n"
      "Depth=64;\n"
      "ADDRESS_RADIX = DEC; data_radix = hex;\n"
      "content\n"
      "begin\n"
      "  0 : ff;\n"
      "  1 : 01 2 0a;        -- addresses 1, 2 and 3\n"
      "  [4..7] : 5;\n"
      "  [8..12] : A b;      % repeated: A B A B A %\n"
      "  63 : 7f;\n"
      "End;\n"
      "-- nothing but comments after the end\n");
  ASSERT_TRUE(result.image);
  const auto& image = *result.image;
  EXPECT_EQ(image.dataWidth.line, 4);
  EXPECT_EQ(image.dataWidth.text, "8");
  EXPECT_EQ(image.depth.line, 5);
  EXPECT_EQ(image.depth.text, "64");
  // The address width whose depth list holds the depth, with the DEPTH line.
  EXPECT_EQ(image.addressWidth.line, 5);
  // Depth 64 gives 6, the same width that depth 48 gives in the depth test below.
  EXPECT_EQ(image.addressWidth.text, "6");
  // Nothing in the file gives a name, so that field stays unstated.
  EXPECT_FALSE(image.name.stated());
  EXPECT_EQ(image.radix, Radix::Hex);
  // Hex values are stored upper case without leading zeros: ff becomes FF and 01 becomes 1.
  EXPECT_EQ(Slots(image, 14),
            (std::vector<std::string>{"FF", "1", "2", "A", "5", "5", "5", "5", "A", "B", "A", "B", "A", "0"}));
  // Addresses 13 through 62 have no entry and read as 0. Slot 64 lies past the depth of 64 and
  // still reads 0, so values holds more slots than the depth.
  EXPECT_EQ(image.values[62], "0");
  EXPECT_EQ(image.values[63], "7F");
  EXPECT_EQ(image.values[64], "0");
  // Each value with the line of its entry (a range: its "]"); none where no entry gives one.
  EXPECT_EQ((std::vector<long>(image.valueLines.begin(), image.valueLines.begin() + 14)),
            (std::vector<long>{9, 10, 10, 10, 11, 11, 11, 11, 12, 12, 12, 12, 12, 0}));
  EXPECT_EQ(image.valueLines[63], 13);
}

// Every data radix is stored in one form. BIN, OCT and HEX all become upper-case hex, for example
// octal 1234567 is 342391, stored as 53977, and binary 0001000000001 is 513, stored as 201. DEC is
// stored as signed decimal and UNS as unsigned decimal, and the image radix records which. Values
// wider than WIDTH 8, such as FFFF, are still accepted here.
TEST(MifReader, DataRadixSetsHowValuesAreStored) {
  struct Case {
    std::string radixStatement;
    std::string values;
    std::vector<std::string> stored;
    Radix radix;
  };
  const Case cases[] = {
      {"DATA_RADIX = BIN;", "101 0000 11111111 0001000000001", {"5", "0", "FF", "201"}, Radix::Hex},
      {"DATA_RADIX = OCT;", "777 017 0 1234567", {"1FF", "F", "0", "53977"}, Radix::Hex},
      {"DATA_RADIX = HEX;", "0aB 00 FfFf 7", {"AB", "0", "FFFF", "7"}, Radix::Hex},
      {"", "10 0a b 0", {"10", "A", "B", "0"}, Radix::Hex},  // hexadecimal unless stated
      {"DATA_RADIX = DEC;", "-5 007 -0 -0128", {"-5", "7", "0", "-128"}, Radix::SignedDecimal},
      {"DATA_RADIX = uns;", "255 0300 0 1", {"255", "300", "0", "1"}, Radix::UnsignedDecimal},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.radixStatement);
    // The entry 0 : v v v v fills addresses 0 through 3, and the fifth slot checks that nothing
    // runs past them.
    const auto result = ReadMif(Mif("0 : " + c.values + ";", c.radixStatement + "\n"));
    ASSERT_TRUE(result.image) << result.Message(5);
    EXPECT_EQ(Slots(*result.image, 5),
              (std::vector<std::string>{c.stored[0], c.stored[1], c.stored[2], c.stored[3], "0"}));
    EXPECT_EQ(result.image->radix, c.radix);
  }
}

// Addresses are read in the stated radix, hex by default: binary 1010 is 10, octal 17 is 15, hex
// 1f is 31, and DEC accepts leading zeros.
TEST(MifReader, AddressRadixReadsAddresses) {
  struct Case {
    std::string radix;
    std::string address;
    std::size_t slot;
  };
  const Case cases[] = {
      {"ADDRESS_RADIX = BIN;", "1010", 10}, {"ADDRESS_RADIX = OCT;", "17", 15}, {"ADDRESS_RADIX = DEC;", "012", 12},
      {"ADDRESS_RADIX = UNS;", "31", 31},   {"ADDRESS_RADIX = HEX;", "1f", 31}, {"", "1F", 31},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.radix + " " + c.address);
    // Each case writes 9 at its one address, and only that slot is checked.
    const auto result = ReadMif(Mif(c.address + " : 9;", c.radix + "\n"));
    ASSERT_TRUE(result.image) << result.Message(5);
    EXPECT_EQ(result.image->values[c.slot], "9");
  }
}

// A depth of 48 or 64 gives address width 6, and 80 through 128 give 7. The stored depth text
// drops leading zeros.
TEST(MifReader, DepthSelectsTheSmallestAddressWidthWhoseListHoldsIt) {
  const std::pair<std::string, std::string> cases[] = {{"16", "4"},  {"32", "5"},  {"48", "6"},
                                                       {"64", "6"},  {"80", "7"},  {"128", "7"},
                                                       {"144", "8"}, {"256", "8"}, {"0064", "6"}};
  for (const auto& [depth, addressWidth] : cases) {
    SCOPED_TRACE(depth);
    // CONTENT BEGIN followed directly by END; makes an empty table, and WIDTH 31 is the top of the
    // legal width range.
    const auto result = ReadMif("WIDTH = 31;\nDEPTH = " + depth + ";\nCONTENT BEGIN\nEND;");
    ASSERT_TRUE(result.image) << result.Message(2);
    EXPECT_EQ(result.image->addressWidth.text, addressWidth);
    // std::stoi strips the leading zeros, so the expected depth for 0064 is 64.
    EXPECT_EQ(result.image->depth.text, std::to_string(std::stoi(depth)));
    EXPECT_EQ(result.image->dataWidth.text, "31");
  }
}

// Each file holds one fault. Reading it yields no image, and the message reported for the expected
// line must equal the text.
TEST(MifReader, RefusesTheFirstProblemWithOneMessageAboutItsLine) {
  struct Case {
    std::string file;
    long line;
    std::string message;
  };
  // With depth 32 the last hex address is 1F, so 20 is the first address past it.
  const std::string beyond = "is beyond the last address 1F (depth 32)";
  const std::string falls = "falls at address 20, beyond the last address 1F (depth 32)";
  const Case cases[] = {
      // What is missing is reported where the file ends, or at CONTENT.
      {"", 1, "unexpected end of file (expected a header statement or \"CONTENT\")"},
      {"WIDTH = 8;\nDEPTH = 32;\n\n", 3, "unexpected end of file (expected a header statement or \"CONTENT\")"},
      {"WIDTH = 8;\nDEPTH = 32;\nCONTENT BEGIN\n0 : 1;\n", 4,
       "unexpected end of file (expected an address, \"[\" or \"END\")"},
      {"WIDTH = 8;\nDEPTH = 32;\nCONTENT BEGIN\nEND", 4, "unexpected end of file (expected \";\")"},
      {"DEPTH = 32;\nCONTENT BEGIN END;", 2, "no WIDTH statement before CONTENT"},
      {"WIDTH = 8;\n\nCONTENT BEGIN END;", 3, "no DEPTH statement before CONTENT"},
      {"WIDTH = 8;\nDEPTH = 32;\nDEPTH = 40;\nCONTENT BEGIN END;", 3,
       "illegal depth \"40\" specified (depth must be a multiple of 16 from 16 through 256)"},
      // The header.
      {"WIDTH = 1;", 1, "illegal width \"1\" specified (legal range is 2 through 31 bits)"},
      {"WIDTH = 32;", 1, "illegal width \"32\" specified (legal range is 2 through 31 bits)"},
      {"WIDTH = 8x;", 1, "illegal width \"8x\" specified (must be an unsigned integer)"},
      {"WIDTH = -8;", 1, "illegal width \"-8\" specified (must be an unsigned integer)"},
      {"DEPTH = 0;", 1, "illegal depth \"0\" specified (depth must be a multiple of 16 from 16 through 256)"},
      {"DEPTH = 272;", 1, "illegal depth \"272\" specified (depth must be a multiple of 16 from 16 through 256)"},
      {"DEPTH = 99999999999999999999;", 1,
       "illegal depth \"99999999999999999999\" specified (depth must be a multiple of 16 from 16 through 256)"},
      {"DEPTH = 0x20;", 1, "illegal depth \"0x20\" specified (must be an unsigned integer)"},
      {"DATA_RADIX = SIGNED;", 1, "illegal radix \"SIGNED\" (radix must be BIN, OCT, DEC, HEX or UNS)"},
      {"WIDHT = 8 CONTENT", 1, "unknown keyword \"WIDHT\""},
      {"WIDTH 8;", 1, "unexpected \"8\" (expected \"=\")"},
      {"WIDTH = ;", 1, "unexpected \";\" (expected a value)"},
      {"WIDTH = 8\nDEPTH = 32;", 2, "unexpected \"DEPTH\" (expected \";\")"},
      {"= 8;", 1, "unexpected \"=\" (expected a header statement or \"CONTENT\")"},
      {"WIDTH = 8;\nDEPTH = 32;\nCONTENT\n0 : 1;", 4, "unexpected \"0\" (expected \"BEGIN\")"},
      // Entries.
      {Mif("0 1;"), 4, "unexpected \"1\" (expected \":\")"},
      {Mif("[0..3 : 1;"), 4, "unexpected \":\" (expected \"]\")"},
      {Mif("[0.3] : 1;"), 4, "unexpected \".\" (expected \"..\")"},
      {Mif("[0 3] : 1;"), 4, "unexpected \"3\" (expected \"..\")"},
      {Mif("[0..] : 1;"), 4, "unexpected \"]\" (expected an address)"},
      {Mif("[0..3] 1;"), 4, "unexpected \"1\" (expected \":\")"},
      {Mif("0 : ;"), 4, "unexpected \";\" (expected a value)"},
      {Mif("0 : 1 : 2;"), 4, "unexpected \":\" (expected a value or \";\")"},
      {Mif("0 : 1;\n= 2;"), 5, "unexpected \"=\" (expected an address, \"[\" or \"END\")"},
      {Mif("") + "0 : 1;", 6, "unexpected \"0\" (expected nothing after \"END;\")"},
      // Addresses and values.
      {Mif("1G : 1;"), 4, "illegal address \"1G\" for radix HEX"},
      {Mif("-1 : 1;", "ADDRESS_RADIX = DEC;\n"), 5, "illegal address \"-1\" for radix DEC"},
      {Mif("20 : 1;"), 4, "address \"20\" " + beyond},
      {Mif("32 : 1;", "ADDRESS_RADIX = UNS;\n"), 5, "address \"32\" is beyond the last address 31 (depth 32)"},
      {Mif("100000 : 1;", "ADDRESS_RADIX = BIN;\n"), 5,
       "address \"100000\" is beyond the last address 11111 (depth 32)"},
      {Mif("[10..FFFFFFFFFFFFFFFFFFFF] : 1;"), 4, "address \"FFFFFFFFFFFFFFFFFFFF\" " + beyond},
      {Mif("1E : 1 2\n 3;"), 5, "value \"3\" " + falls},
      {Mif("[8..3] : 1;"), 4, "illegal address range \"[8..3]\" (first address greater than last)"},
      {Mif("[0..1] : 1 2 3;"), 4, "more values than the 2 addresses of range \"[0..1]\""},
      {Mif("0 : 0x1F;"), 4, "illegal value \"0x1F\" for radix HEX"},
      {Mif("0 : 102;", "DATA_RADIX = BIN;\n"), 5, "illegal value \"102\" for radix BIN"},
      {Mif("0 : 8;", "DATA_RADIX = OCT;\n"), 5, "illegal value \"8\" for radix OCT"},
      {Mif("0 : 5-3;", "DATA_RADIX = DEC;\n"), 5, "illegal value \"5-3\" for radix DEC"},
      {Mif("0 : -;", "DATA_RADIX = DEC;\n"), 5, "illegal value \"-\" for radix DEC"},
      {Mif("0 : -5;", "DATA_RADIX = UNS;\n"), 5, "illegal value \"-5\" for radix UNS"},
      // Comments.
      {"% a comment\nthat is never closed\nWIDTH = 8;", 1, "comment begun with \"%\" is not closed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const auto result = ReadMif(c.file);
    EXPECT_FALSE(result.image);
    // The whole text is compared, so any change in the reader's wording must be matched here.
    EXPECT_EQ(result.Message(c.line), c.message);
  }
}

// A single dash belongs to the word, so -5 is a value. Two dashes end the word and start a comment
// to the line end, so the ; on the next line closes the -6 entry. An inline %x% or %y% block
// comment separates entries and values, and .. starts a range with no spaces around it.
TEST(MifReader, DashesAndDotsEitherStartCommentsAndRangesOrBelongToTheWord) {
  const auto result =
      ReadMif(Mif("0 : -5; -- a comment\n1 : -6--another\n;\n[2..3]:-7 -8;%x%4:-9%y%;", "DATA_RADIX = DEC;\n"));
  ASSERT_TRUE(result.image) << result.Message(0);
  EXPECT_EQ(Slots(*result.image, 6), (std::vector<std::string>{"-5", "-6", "-7", "-8", "-9", "0"}));
  EXPECT_EQ(result.image->radix, Radix::SignedDecimal);
}

// Line ends in either kind of comment (the conformance suite has the rest).
TEST(MifReader, CommentsCountTheirLineEnds) {
  struct Case {
    std::string bytes;
    long badLine;
  };
  const Case cases[] = {
      {"--1\r\n--2\r--3\n\nbad\r\nCONTENT", 5},
      {"% \r\n \r \n %bad CONTENT", 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(ReadMif(c.bytes).Message(c.badLine), "unknown keyword \"bad\"");
  }
}

// A 100000-character word fails the read even where a value is expected. The message quotes its
// first 200 characters followed by "...".
TEST(MifReader, AWordTooLongForAnyMeaningStopsTheReadEvenAmongValues) {
  const std::string word(100000, 'A');
  const auto result = ReadMif(Mif("0 : 1 " + word + " 2;"));
  EXPECT_EQ(result.Message(4), "\"" + std::string(200, 'A') + "...\" is longer than 256 characters");
  // Up to 256 characters a word is read: a value with leading zeros.
  const auto zeros = ReadMif(Mif("0 : " + std::string(255, '0') + "1;"));
  ASSERT_TRUE(zeros.image);
  EXPECT_EQ(zeros.image->values[0], "1");
}

}  // namespace

namespace {

using toolkit::FileMessage;

// Keeps only messages of the given severity, as line and text pairs in the order the reader
// reported them, so warnings and errors can be compared apart.
std::vector<std::pair<long, std::string>> LinesAndTexts(const std::vector<FileMessage>& messages,
                                                        FileMessage::Severity severity) {
  std::vector<std::pair<long, std::string>> found;
  for (const auto& message : messages) {
    if (message.severity == severity) found.emplace_back(message.line, message.text);
  }
  return found;
}

// Tools write DEC values unsigned as often as signed: the upper half of the
// width's range is the signed value of the same bits.
TEST(MifReader, DecimalValuesMayBeUnsignedAndKeepTheirBits) {
  struct Case {
    int width;
    std::string value;
    std::string stored;
  };
  // At width 8, 255 lies in the upper half 128 to 255 and is stored as 255 − 256 = −1. At width 9,
  // 301 − 512 gives −211, and at width 31, 2147483647 − 2^31 gives −1. A value outside both
  // ranges, such as 256 or −129 at width 8, is kept as written.
  const Case cases[] = {
      {9, "301", "-211"},       {16, "57358", "-8178"},
      {8, "255", "-1"},         {8, "128", "-128"},
      {8, "127", "127"},        {8, "-128", "-128"},
      {8, "0042", "42"},        {31, "1073741824", "-1073741824"},
      {31, "2147483647", "-1"}, {8, "256", "256"},  // too wide either way: marked at Generate as before
      {8, "-129", "-129"},      {8, "99999999999", "99999999999"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    const auto result = ReadMif("WIDTH = " + std::to_string(c.width) +
                                ";\nDEPTH = 16;\nDATA_RADIX = DEC;\nCONTENT BEGIN\n3 : " + c.value + ";\nEND;\n");
    ASSERT_TRUE(result.image);
    EXPECT_EQ(result.image->values[3], c.stored);
    EXPECT_EQ(result.image->radix, Radix::SignedDecimal);
  }
}

// A later entry overrides an earlier one where they share addresses, with one
// warning for each run of addresses one earlier line gave.
TEST(MifReader, ALaterEntryOverridesWithAWarningPerRun) {
  struct Case {
    std::string entries;
    std::vector<std::string> first;  // the first slots
    std::vector<std::pair<long, std::string>> warnings;
  };
  const Case cases[] = {
      {"[0..F] : 3FFF;\n6 : F;",
       {"3FFF", "3FFF", "3FFF", "3FFF", "3FFF", "3FFF", "F", "3FFF"},
       {{5, "address 6 is given again: the value of line 4 is overridden"}}},
      {"[0..3] : 1;\n[A..B] : 2;\n[2..A] : 3;",
       {"1", "1", "3", "3", "3", "3", "3", "3"},
       {{6, "addresses 2\u20133 are given again: the values of line 4 are overridden"},
        {6, "address A is given again: the value of line 5 is overridden"}}},
      {"0 : 1 2;\n\n1 : 5 6;",
       {"1", "5", "6", "0"},
       {{6, "address 1 is given again: the value of line 4 is overridden"}}},
      {"[4..7] : 1;\n2 : 0 0 0 0;",
       {"0", "0", "0", "0", "0", "0", "1", "1"},
       {{5, "addresses 4\u20135 are given again: the values of line 4 are overridden"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entries);
    const auto result = ReadMif("WIDTH = 14;\nDEPTH = 16;\nCONTENT BEGIN\n" + c.entries + "\nEND;\n");
    ASSERT_TRUE(result.image);
    EXPECT_EQ(Slots(*result.image, c.first.size()), c.first);
    EXPECT_EQ(LinesAndTexts(result.messages, FileMessage::Severity::Warning), c.warnings);
    // Overrides give warnings only: the image is still made and no error is recorded.
    EXPECT_TRUE(LinesAndTexts(result.messages, FileMessage::Severity::Error).empty());
  }
}

TEST(MifReader, AFileOfBinaryLinesWithoutContentIsOneWordPerLine) {
  const auto result = ReadMif("0101\n1111\n\n  0000\n");
  ASSERT_TRUE(result.image) << result.messages.front().text;
  EXPECT_EQ(result.image->dataWidth, (memread::FileField{"4", 1}));
  EXPECT_FALSE(result.image->depth.stated()) << "3 words: the dialog's depth holds them";
  EXPECT_EQ(result.image->depth.text, "32");
  EXPECT_EQ(Slots(*result.image, 4), (std::vector<std::string>{"5", "F", "0", "0"}));
  EXPECT_EQ(result.image->valueLines[2], 4);

  std::string sixteen;
  // Sixteen 8-bit words alternate 10000000 and 10000001, read as 80 and 81. Sixteen words state
  // depth 16 and address width 4.
  for (int i = 0; i < 16; ++i) sixteen += "1000000" + std::to_string(i % 2) + "\n";
  const auto deep = ReadMif(sixteen);
  ASSERT_TRUE(deep.image);
  EXPECT_EQ(deep.image->depth, (memread::FileField{"16", 1}));
  EXPECT_EQ(deep.image->addressWidth, (memread::FileField{"4", 1}));
  EXPECT_EQ(Slots(*deep.image, 2), (std::vector<std::string>{"80", "81"}));
}

TEST(MifReader, AFileWithoutContentThatIsNoBinaryLinesSaysWhatIsMissing) {
  const std::string notAMif = "no \"CONTENT BEGIN\": not a memory initialization file";
  std::string tooMany;
  for (int i = 0; i < 33; ++i) tooMany += "01\n";
  struct Case {
    std::string file;
    long line;
    std::string message;
  };
  const Case cases[] = {
      {"hello world;\nthis is no table\n", 0, notAMif},
      {"01\n011\n", 0, notAMif},
      {"01 10\n", 0, notAMif},
      {"01\n2\n", 0, notAMif},
      {"WIDTH = 8;\nDEPTH = 32;\n", 2, "unexpected end of file (expected a header statement or \"CONTENT\")"},
      {"1\n0\n", 1, "illegal width: binary words of 1 bits (legal range is 2 through 31 bits)"},
      {tooMany, 0, "33 binary words, more than the depth 32"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const auto result = ReadMif(c.file);
    EXPECT_FALSE(result.image);
    EXPECT_EQ(result.Message(c.line), c.message);
  }
}

TEST(MifReader, ReportsEveryProblemInLineOrderAndGoesOnAfterEach) {
  const auto result = ReadMif(
      "WIDTH = 8;\n"
      "FOO = 1;\n"
      "DEPTH = 16;\n"
      "CONTENT BEGIN\n"
      "  0 : 1G 2;\n"
      "  1 : 2 3 : 4;\n"
      "  20 : 1;\n"
      "  2 : 7;\n"
      "  [5..3] : 1;\n"
      "  E : 1 2 3 4;\n"
      "END;\n");
  EXPECT_FALSE(result.image);
  const std::vector<std::pair<long, std::string>> expected = {
      {2, "unknown keyword \"FOO\""},
      {5, "illegal value \"1G\" for radix HEX"},
      {6, "unexpected \":\" (expected a value or \";\")"},
      {7, "address \"20\" is beyond the last address F (depth 16)"},
      {9, "illegal address range \"[5..3]\" (first address greater than last)"},
      {10, "value \"3\" falls at address 10, beyond the last address F (depth 16)"},
  };
  EXPECT_EQ(LinesAndTexts(result.messages, FileMessage::Severity::Error), expected);
  // Every message, warning or error, has boxNamesLine set.
  for (const auto& message : result.messages) EXPECT_TRUE(message.boxNamesLine);
}

TEST(MifReader, AHeaderThatLeavesNoShapeEndsTheReadAtContent) {
  const auto result = ReadMif("WIDTH = 99;\nDEPTH = 16;\nCONTENT BEGIN\n  0 : 1G;\nEND;\n");
  EXPECT_EQ(result.Message(1), "illegal width \"99\" specified (legal range is 2 through 31 bits)");
}

}  // namespace
