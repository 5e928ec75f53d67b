// The checks of a scanned file, each row a small file read through the
// reader: its messages in order, and whether it loads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/coe/coe_test_support.h"

namespace {

using coetest::DialogContext;
using coetest::Expand;
using coetest::ReadLines;

// One file, given as its lines, and the messages reading it must give, in order.
struct CheckCase {
  std::vector<std::string> lines;
  std::vector<std::string> messages;  // "{Pn}" stands for the prefix of line n; none: the file loads
};

// Each row is written to its own temporary file with CR LF line ends and read with the given
// context, which by default is the dialog's.
void ExpectMessages(const std::vector<CheckCase>& cases, const memread::ReadContext& context = DialogContext("")) {
  for (const auto& c : cases) {
    // Prints the row's lines, so a failing row can be told apart from the others in the list.
    SCOPED_TRACE(::testing::PrintToString(c.lines));
    const auto result = ReadLines(c.lines, context);
    // Expand turns each "{Pn}" into the line prefix with the path this read used, which is known
    // only after the read.
    EXPECT_EQ(result.messages, Expand(c.messages, result.path));
    // A file loads exactly when it gives no message, so a row that expects none also checks that
    // contents came back.
    EXPECT_EQ(result.contents.has_value(), c.messages.empty());
  }
}

// The values that follow the header in most rows: no data, every address 0.
const std::string kDefaultZero = "DEFAULT = 0";

// A name may hold letters, digits, "_" and "-"; it must not start with a digit, exceed 8
// characters or be reserved. The rows fix the order of the checks. A name over 8 characters gets
// only the length message, not the bad-character one, but the digit message still follows. A short
// name with a bad character gets both the character message and the digit message. The reserved
// name stands after DEFAULT to show that a header statement may come anywhere.
TEST(HeaderChecks, ComponentName) {
  ExpectMessages({
      {{"COMPNAME = Rom16", kDefaultZero}, {}},
      {{"COMPNAME = _-aZ09", kDefaultZero}, {}},
      {{"COMPNAME = 1abc", kDefaultZero},
       {"{P1}illegal component name \"1abc\" specified\n(names must not begin with a number)"}},
      {{"COMPNAME = abcdefghi", kDefaultZero}, {"{P1}component name \"abcdefghi\" exceeds 8 characters"}},
      {{"COMPNAME = a.b", kDefaultZero}, {"{P1}illegal component name \"a.b\" specified"}},
      {{"COMPNAME = abcdefg.i", kDefaultZero}, {"{P1}component name \"abcdefg.i\" exceeds 8 characters"}},
      {{"COMPNAME = 1bcdefghi", kDefaultZero},
       {"{P1}component name \"1bcdefghi\" exceeds 8 characters",
        "{P1}illegal component name \"1bcdefghi\" specified\n(names must not begin with a number)"}},
      {{"COMPNAME = 1.b", kDefaultZero},
       {"{P1}illegal component name \"1.b\" specified",
        "{P1}illegal component name \"1.b\" specified\n(names must not begin with a number)"}},
      {{kDefaultZero, "COMPNAME = brelt"}, {"{P2}component name \"brelt\" is a reserved keyword"}},
      {{"COMPNAME = a\x01", kDefaultZero}, {"{P1}illegal component name \"a\x01\" specified"}},
  });
}

// Address widths 4 and 5 fix the depth at 16 and 32. For widths 6 to 8 the depth must be a
// multiple of 16 within a range whose ends themselves pass: 48 and 64 for width 6, and 144 up to
// 256 for width 8. A width outside 4 to 8 is reported alone, with no depth check. Only plain
// decimal digits count as a number, and leading zeros are allowed.
TEST(HeaderChecks, AddressWidthAndDepth) {
  ExpectMessages({
      {{"ADDRESSWIDTH = 4", "DEPTH = 16", kDefaultZero}, {}},
      {{"ADDRESSWIDTH = 4", "DEPTH = 32", kDefaultZero},
       {"{P2}illegal depth \"32\" specified, depth can only be 16 for 4-bit address width"}},
      {{"ADDRESSWIDTH = 5", "DEPTH = 16", kDefaultZero},
       {"{P2}illegal depth \"16\" specified, depth can only be 32 for 5-bit address width"}},
      {{"ADDRESSWIDTH = 6", "DEPTH = 40", kDefaultZero},
       {"{P2}illegal depth \"40\" specified, depth must less than 64 greater than 48 and a multiple of 16"}},
      {{"ADDRESSWIDTH = 6", "DEPTH = 48", kDefaultZero}, {}},
      {{"ADDRESSWIDTH = 6", "DEPTH = 64", kDefaultZero}, {}},
      {{"ADDRESSWIDTH = 6", "DEPTH = 80", kDefaultZero},
       {"{P2}illegal depth \"80\" specified, depth must less than 64 greater than 48 and a multiple of 16"}},
      {{"ADDRESSWIDTH = 7", "DEPTH = 88", kDefaultZero},
       {"{P2}illegal depth \"88\" specified, depth must be a multiple of 16"}},
      {{"ADDRESSWIDTH = 8", "DEPTH = 144", kDefaultZero}, {}},
      {{"ADDRESSWIDTH = 8", "DEPTH = 128", kDefaultZero},
       {"{P2}illegal depth \"128\" specified, depth must less than 256 greater than 144 and a multiple of 16"}},
      {{"ADDRESSWIDTH = 8", "DEPTH = 272", kDefaultZero},
       {"{P2}illegal depth \"272\" specified, depth must less than 256 greater than 144 and a multiple of 16"}},
      {{"ADDRESSWIDTH = 9", "DEPTH = 7", kDefaultZero},
       {"{P1}illegal width \"9\" specified (legal range is 4 through 8 bits)"}},
      {{"ADDRESSWIDTH = 3", kDefaultZero}, {"{P1}illegal width \"3\" specified (legal range is 4 through 8 bits)"}},
      {{"ADDRESSWIDTH = 0x5", kDefaultZero}, {"{P1}illegal width \"0x5\" specified (must be an unsigned integer)"}},
      {{"DEPTH = 0x40", kDefaultZero}, {"{P1}illegal depth \"0x40\" specified (must be an unsigned integer)"}},
      {{"DEPTH = -32", kDefaultZero}, {"{P1}illegal depth \"-32\" specified (must be an unsigned integer)"}},
      {{"ADDRESSWIDTH = 05", "DEPTH = 032", kDefaultZero}, {}},
      // The depth is judged against the file's address width wherever it stands.
      {{"; header", "DEPTH = 32", kDefaultZero, "", "", "", "ADDRESSWIDTH = 5"}, {}},
      {{"DEPTH = 64", "ADDRESSWIDTH = 6", kDefaultZero}, {}},
      // A bad name switches off the range checks that follow.
      {{"COMPNAME = 1x", "ADDRESSWIDTH = 9", "DEPTH = 40", kDefaultZero},
       {"{P1}illegal component name \"1x\" specified\n(names must not begin with a number)"}},
      // ...but not the digit tests.
      {{"COMPNAME = 1x", "ADDRESSWIDTH = x", kDefaultZero},
       {"{P1}illegal component name \"1x\" specified\n(names must not begin with a number)",
        "{P2}illegal width \"x\" specified (must be an unsigned integer)"}},
  });
}

// Data widths run from 2 to 31. The radix must be exactly "10" or "16", so unlike the widths it
// takes no leading zero. SIGNED takes true or false in any case, and the keyword itself may also
// be written in lower case.
TEST(HeaderChecks, DataWidthRadixAndSigned) {
  // The last RADIX replaces any earlier one, so only its line is named. A refused radix falls back
  // to 10, so a hexadecimal DEFAULT after it is then refused as decimal.
  ExpectMessages({
      {{"DATAWIDTH = 2", kDefaultZero}, {}},
      {{"DATAWIDTH = 31", kDefaultZero}, {}},
      {{"DATAWIDTH = 32", kDefaultZero}, {"{P1}illegal width \"32\" specified (legal range is 2 through 31 bits)"}},
      {{"DATAWIDTH = 1", kDefaultZero}, {"{P1}illegal width \"1\" specified (legal range is 2 through 31 bits)"}},
      {{"DATAWIDTH = 8b", kDefaultZero}, {"{P1}illegal width \"8b\" specified (must be an unsigned integer)"}},
      {{"RADIX = 10", kDefaultZero}, {}},
      {{"RADIX = 016", kDefaultZero}, {"{P1}illegal radix \"016\" (radix must be 10 or 16)"}},
      {{"RADIX = 0x10", kDefaultZero}, {"{P1}illegal radix \"0x10\" (radix must be 10 or 16)"}},
      {{"SIGNED = True", kDefaultZero}, {}},
      {{"signed = false", kDefaultZero}, {}},
      {{"SIGNED = maybe", kDefaultZero}, {"{P1}\"maybe\" was specified (value must be true or false)"}},
      // A second RADIX statement replaces the first; the message names its line.
      {{kDefaultZero, "", "RADIX = 16", "", "", "", "", "", "RADIX = 8"},
       {"{P9}illegal radix \"8\" (radix must be 10 or 16)"}},
      // A failed radix leaves radix 10, and the DEFAULT is judged as such.
      {{"RADIX = 12", "DEFAULT = FF"},
       {"{P1}illegal radix \"12\" (radix must be 10 or 16)",
        "{P2}illegal default value \"FF\" for signed radix 10 data"}},
  });
}

// A hexadecimal default is judged by its value against the data width, by default the dialog's 8
// bits. It may have any number of leading zeros and no sign, and can be at most FF. A decimal
// default takes the signed range -128 to 127, or 0 to 255 when SIGNED is FALSE, where in these
// rows a leading zero fails as well. A minus sign may stand only once, only in front, and only
// before a digit.
TEST(HeaderChecks, DefaultValue) {
  // With 31 bits the hexadecimal limit is 2^31 - 1, so 7FFFFFFF passes and 80000000 fails. A
  // DATAWIDTH that fails its own check leaves the dialog's 8 bits for judging the default, and a
  // valid one counts even when it follows the DEFAULT.
  ExpectMessages({
      {{"RADIX = 16", "DEFAULT = FF"}, {}},
      {{"RADIX = 16", "DEFAULT = ff"}, {}},
      {{"RADIX = 16", "DEFAULT = 0FF"}, {}},
      {{"RADIX = 16", "DEFAULT = 000000000000FF"}, {}},
      {{"RADIX = 16", "DEFAULT = 5"}, {}},
      {{"RADIX = 16", "DEFAULT = 100"}, {"{P2}illegal default value \"100\" for 8-bit data width"}},
      {{"RADIX = 16", "DEFAULT = G"}, {"{P2}illegal default value \"G\" for radix 16"}},
      {{"RADIX = 16", "DEFAULT = -1"}, {"{P2}illegal default value \"-1\" for radix 16"}},
      {{"SIGNED = FALSE", "DEFAULT = 255"}, {}},
      {{"SIGNED = FALSE", "DEFAULT = 256"}, {"{P2}illegal default value\"256\" for unsigned decimal 8-bit data"}},
      {{"SIGNED = FALSE", "DEFAULT = 0255"}, {"{P2}illegal default value\"0255\" for unsigned decimal 8-bit data"}},
      {{"SIGNED = FALSE", "DEFAULT = -1"}, {"{P2}illegal default value \"-1\" for unsigned radix 10 data"}},
      {{"DEFAULT = -128"}, {}},
      {{"DEFAULT = 127"}, {}},
      {{"DEFAULT = -129"}, {"{P1}illegal default value \"-129\" for signed decimal 8-bit data"}},
      {{"DEFAULT = 128"}, {"{P1}illegal default value \"128\" for signed decimal 8-bit data"}},
      {{"DEFAULT = 1-"}, {"{P1}illegal default value \"1-\" for signed radix 10 data"}},
      {{"DEFAULT = --1"}, {"{P1}illegal default value \"--1\" for signed radix 10 data"}},
      // A lone minus sign is no number.
      {{"DEFAULT = -"}, {"{P1}illegal default value \"-\" for signed radix 10 data"}},
      // The file's data width, wherever it stands, sets the limit.
      {{"DEFAULT = 32767", "DATAWIDTH = 16"}, {}},
      {{"RADIX = 16", "DEFAULT = 7FFFFFFF", "DATAWIDTH = 31"}, {}},
      {{"RADIX = 16", "DEFAULT = 80000000", "DATAWIDTH = 31"},
       {"{P2}illegal default value \"80000000\" for 31-bit data width"}},
      // A data width that failed leaves the dialog's 8 bits.
      {{"DATAWIDTH = 40", "DEFAULT = 300"},
       {"{P1}illegal width \"40\" specified (legal range is 2 through 31 bits)",
        "{P2}illegal default value \"300\" for signed decimal 8-bit data"}},
  });
}

// A file with DEFAULT may give at most as many values as the depth. A file without DEFAULT needs
// at least that many, and may give up to the 256 slots whatever the depth is.
TEST(CountCheck, NumberOfValuesAgainstTheDepth) {
  // Builds a DATA line of values 0 to 99 repeating, so every value is legal in radix 10 and only
  // the count can fail.
  const auto values = [](int count) {
    std::string line = "DATA =";
    for (int i = 0; i < count; ++i) line += " " + std::to_string(i % 100);
    return line;
  };
  // With no ADDRESSWIDTH the dialog's width 5 gives a depth of 32. The limit is quoted as the file
  // writes the depth, for example "064". After a line that could not be scanned, the count runs
  // against 32 rather than the file's 16, and without its DEFAULT. A depth that failed its range
  // check, 40, is still the one counted against.
  ExpectMessages({
      {{"ADDRESSWIDTH = 4", "DEFAULT = 0", values(16)}, {}},
      {{"ADDRESSWIDTH = 4", "DEFAULT = 0", values(17)}, {"17 initialization values specified, maximum allowed is 16"}},
      {{"ADDRESSWIDTH = 4", values(15)},
       {"Too few initialization values specified (or default value omitted) - 16 required"}},
      {{"ADDRESSWIDTH = 4", values(16)}, {}},
      {{"ADDRESSWIDTH = 4", values(20)}, {}},
      {{values(10)}, {"Too few initialization values specified (or default value omitted) - 32 required"}},
      {{"; nothing but comments", "", ";"},
       {"Too few initialization values specified (or default value omitted) - 32 required"}},
      // The depth stands in the message as the file writes it.
      {{"ADDRESSWIDTH = 6", "DEPTH = 064", "DEFAULT = 0", values(65)},
       {"65 initialization values specified, maximum allowed is 064"}},
      {{"ADDRESSWIDTH = 8", "DEPTH = 256", "DEFAULT = 0", values(257)},
       {"257 initialization values specified, maximum allowed is 256"}},
      // Without DEFAULT no more values than InitValues has slots.
      {{"ADDRESSWIDTH = 8", "DEPTH = 256", values(256)}, {}},
      {{"ADDRESSWIDTH = 8", "DEPTH = 256", values(257)},
       {"257 initialization values specified, maximum allowed is 256"}},
      {{"ADDRESSWIDTH = 4", values(300)}, {"300 initialization values specified, maximum allowed is 256"}},
      // The count check also follows a scanning error; no DEFAULT was taken.
      {{"ADDRESSWIDTH = 4", "DEPTH = 16", "DEFAULT = 0", "RADIX 16", "SIGNED = TRUE"},
       {"{P4}\"RADIX 16\"", "Too few initialization values specified (or default value omitted) - 32 required"}},
      // A depth that failed its range check is still the one counted against.
      {{"ADDRESSWIDTH = 6", "DEPTH = 40", values(10)},
       {"{P2}illegal depth \"40\" specified, depth must less than 64 greater than 48 and a multiple of 16",
        "Too few initialization values specified (or default value omitted) - 40 required"}},
  });
}

// Each value must be a number in the radix. A minus sign is allowed only in front, and only for
// signed decimal. Only the first bad value is reported, upper-cased, and no value is judged
// against the data width here.
TEST(DataChecks, EveryValueAgainstTheRadix) {
  // The line after a bare DATA is read as values, so its RADIX never takes effect and "RADIX"
  // itself fails radix 10. When radix 2 has already been refused, no value is checked at all.
  ExpectMessages({
      {{"DEFAULT = 0", "DATA = -5, 12, 0"}, {}},
      {{"DEFAULT = 0", "DATA = 1, 5-3, x"}, {"error in data.  5-3 is an illegal value for radix 10"}},
      {{"DEFAULT = 0", "DATA = -"}, {"error in data.  - is an illegal value for radix 10"}},
      {{"DEFAULT = 0", "SIGNED = FALSE", "DATA = 5 -5"}, {"error in data.  -5 is an illegal value for radix 10"}},
      {{"DEFAULT = 0", "RADIX = 16", "DATA = ff 0x1F"}, {"error in data.  0X1F is an illegal value for radix 16"}},
      {{"DEFAULT = 0", "RADIX = 16", "DATA = -1"}, {"error in data.  -1 is an illegal value for radix 16"}},
      {{"DEFAULT = 0", "DATA = A1"}, {"error in data.  A1 is an illegal value for radix 10"}},
      {{"DEFAULT = 0", "DATA", "RADIX = 16"}, {"error in data.  RADIX is an illegal value for radix 10"}},
      // Values too wide for the data width are accepted here.
      {{"DEFAULT = 0", "DATA = 99999999999"}, {}},
      // No data check after an earlier message.
      {{"DEFAULT = 0", "RADIX = 2", "DATA = x"}, {"{P2}illegal radix \"2\" (radix must be 10 or 16)"}},
  });
}

// The dialog's widths stand in only when the file lacks that statement. An unusable one is then
// reported about the dialog, with no line named.
TEST(DialogWidths, AnUnusableDialogWidthThatTheFileDoesNotReplaceIsReported) {
  memread::ReadContext noAddressWidth = DialogContext("");
  noAddressWidth.addressWidth = "";
  // The depth "---" is never reported, so the depth is not what is judged here.
  noAddressWidth.depth = "---";
  // A DEPTH in the file does not replace the missing address width. A bad ADDRESSWIDTH in the file
  // is reported on its own line in place of the dialog message. A line that cannot be scanned is
  // quoted upper-cased and leaves no dialog message.
  ExpectMessages(
      {
          {{"DEFAULT = 0"},
           {"no address width in file and illegal address width \"\" in dialog (legal range is 4 through 8 bits)"}},
          {{"DEPTH = 16", "DEFAULT = 0"},
           {"no address width in file and illegal address width \"\" in dialog (legal range is 4 through 8 bits)"}},
          {{"ADDRESSWIDTH = 4", "DEFAULT = 0"}, {}},
          // Its failure has been shown; the depth "---" is not counted against.
          {{"ADDRESSWIDTH = 9", "DEFAULT = 0"},
           {"{P1}illegal width \"9\" specified (legal range is 4 through 8 bits)"}},
          {{"bad line"}, {"{P1}\"BAD LINE\""}},
      },
      noAddressWidth);

  // A dialog data width of 40 matters only where a DEFAULT must be judged against it.
  memread::ReadContext wideData = DialogContext("");
  wideData.dataWidth = "40";
  // "x" fails as a decimal before any width is needed. Without DEFAULT, the 32 values fill the
  // dialog depth of 32 and the file loads.
  ExpectMessages(
      {
          {{"DEFAULT = 0"},
           {"no data width in file and illegal data width \"40\" in dialog (legal range is 2 through 31 bits)"}},
          {{"DEFAULT = x"}, {"{P1}illegal default value \"x\" for signed radix 10 data"}},
          {{"DATAWIDTH = 16", "DEFAULT = 0"}, {}},
          {{"DATAWIDTH = 33", "DEFAULT = 0"},
           {"{P1}illegal width \"33\" specified (legal range is 2 through 31 bits)"}},
          // Without DEFAULT the reader needs no data width.
          {{"DATA = 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31"}, {}},
      },
      wideData);

  // Fractions are not widths. Each is reported only when the file lacks that statement, so each
  // row gives just one message.
  memread::ReadContext fraction = DialogContext("");
  fraction.addressWidth = "5.5";
  fraction.dataWidth = "8.5";
  ExpectMessages(
      {
          {{"ADDRESSWIDTH = 5", "RADIX = 16", "DEFAULT = 1"},
           {"no data width in file and illegal data width \"8.5\" in dialog (legal range is 2 through 31 bits)"}},
          {{"DATAWIDTH = 8", "DEFAULT = 1"},
           {"no address width in file and illegal address width \"5.5\" in dialog (legal range is 4 through 8 bits)"}},
      },
      fraction);
}

}  // namespace
