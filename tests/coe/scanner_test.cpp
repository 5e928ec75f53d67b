/*
 * Tests the scanner for .coe files. Each line goes through BeginLine, one or more Feed calls and
 * EndLine, and messages reach a Reporter whose output is collected and shown as box text. The
 * tests check the ScannedFile's keyword records, its stored data values, its valueCount and the
 * ScanState left after the last line. ScanLines drives every test and stops after the first failed
 * line. The piece test rescans each file split at every offset and expects exactly what a
 * whole-line scan keeps.
 */
#include "coe/scanner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "tests/coe/coe_test_support.h"

namespace {

using coe::HeaderKeyword;
using coe::ScanState;

// Both the Reporter and coetest::Expand receive this path, so an expected "{Pn}" prefix is built
// the same way as a real message.
const std::string kPath = "/data/rom.coe";

struct Scan {
  coe::ScannedFile file;
  std::vector<std::string> messages;
  // Holds scanner.state() after the last line scanned. For a failed file this is the failing line,
  // because ScanLines stops there.
  ScanState lastState = ScanState::LineStart;
};

// Feeds each line in pieces that end at the given places (as read blocks may
// end anywhere), or whole when there are none.
Scan ScanLines(const std::vector<std::string>& lines, const std::vector<std::size_t>& pieceEnds = {}) {
  std::vector<toolkit::FileMessage> messages;
  // Collect appends every FileMessage the Reporter sends through the sink to messages, which is
  // read once scanning ends.
  const memread::MessageSink sink = coetest::Collect(messages);
  coe::Reporter reporter(sink, kPath);
  coe::Scanner scanner(reporter);
  for (const std::string_view line : lines) {
    scanner.BeginLine();
    std::size_t from = 0;
    for (const std::size_t end : pieceEnds) {
      // Offsets at or before the current start, or at or past the line's end, are skipped, so
      // every piece but the last has at least one character. For "RADIX = 16" with ends {3, 5, 40}
      // the pieces are "RAD", "IX" and " = 16".
      if (end <= from || end >= line.size()) continue;
      scanner.Feed(line.substr(from, end - from));
      from = end;
    }
    // The remainder is fed even when it is empty, so an empty line still gets one Feed between
    // BeginLine and EndLine.
    scanner.Feed(line.substr(from));
    scanner.EndLine();
    // Lines after a failed one are never scanned, so a keyword on them leaves no record.
    if (scanner.Failed()) break;
  }
  std::vector<std::string> texts;
  // BoxText turns each FileMessage into the text a message box shows, and that text is what the
  // tables compare.
  for (const auto& message : messages) texts.push_back(toolkit::BoxText(message));
  return {scanner.file(), texts, scanner.state()};
}

std::vector<std::string> Kept(const std::vector<coe::DataValue>& values) {
  std::vector<std::string> texts;
  for (const auto& value : values) texts.push_back(value.text.Kept());
  return texts;
}

// Each row is a file of one or more lines; the record, if any, is that of the last line.
struct ScanCase {
  std::vector<std::string> lines;
  std::string message;  // "{Pn}" stands for the prefix of line n
  // When empty, no record is checked. Otherwise every record with this keyword must lie on the
  // file's last line and keep this value.
  std::string keyword;
  std::string value;
  // When omitted, the file must store no data values and count zero.
  std::vector<std::string> data;
};

TEST(Scanner, LinesOfAFile) {
  // Keywords, data values and quoted lines come back uppercased. A semicolon ends a statement, and
  // the rest of the line is skipped: "DEFAULT=-5;x=y" keeps "-5" and "DATA = 1;2" keeps only "1".
  // After DATA, keyword-like text is kept as values.
  const ScanCase cases[] = {
      {{"radix=16"}, "", "RADIX", "16"},
      {{"RADIX = 16 ; base"}, "", "RADIX", "16"},
      {{"  \tRadix\t=\t16;"}, "", "RADIX", "16"},
      {{"RADIX 16"}, "{P1}\"RADIX 16\""},
      {{"RADIX ="}, "{P1}\"RADIX =\""},
      {{"RADIX"}, "{P1}\"RADIX\""},
      {{"RADIX = 16 10"}, "{P1}\"RADIX = 16 10\""},
      {{"RADIX;"}, "{P1}\"RADIX;\""},
      {{"RADIX = ;"}, "{P1}\"RADIX = ;\""},
      {{"RADIX = 16 ="}, "{P1}\"RADIX = 16 =\""},
      {{"RADIX ,= 16"}, "{P1}\"RADIX ,= 16\""},
      {{"DATA;"}, "{P1}\"DATA;\""},
      {{"DATA WIDTH = 8"}, "", "DATAWIDTH", "8"},
      {{"data\t width=8"}, "", "DATAWIDTH", "8"},
      {{"COMPNAME = Rom16"}, "", "COMPNAME", "Rom16"},
      {{"compname = a,b=c"}, "", "COMPNAME", "a,b=c"},
      {{"DEFAULT=-5;x=y"}, "", "DEFAULT", "-5"},
      {{"Width = 8"}, "{P1}unknown keyword - WIDTH"},
      {{"DATAX = 1"}, "{P1}unknown keyword - DATAX"},
      {{"A==B"}, "{P1}unknown keyword - A"},
      {{"= 5"}, "{P1}\"= 5\""},
      {{"", "  \t", "; comment", "   ;", "RADIX = 10"}, "", "RADIX", "10"},
      {{"; one", "radix 1x"}, "{P2}\"RADIX 1X\""},
      // The data section: every line after DATA holds values.
      {{"DATA"}, ""},
      {{"DATA = 01, 02, 04, 08,", "       10 20 40 80;"}, "", "", "", {"01", "02", "04", "08", "10", "20", "40", "80"}},
      {{"data=ff,,Ab ,\t7;8"}, "", "", "", {"FF", "AB", "7"}},
      {{"DATA", "RADIX = 16"}, "", "", "", {"RADIX", "=", "16"}},
      {{"DATA=", ";"}, "{P2}\";\""},
      {{"DATA", "   ; no value yet"}, "{P2}\"   ; NO VALUE YET\""},
      {{"DATA = 1", ";", "2;", ""}, "", "", "", {"1", "2"}},
      {{"DATA = 1;2"}, "", "", "", {"1"}},
      {{"DATA = ;"}, "{P1}\"DATA = ;\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines.back());
    const Scan scan = ScanLines(c.lines);
    if (c.message.empty()) {
      // The streamed front() runs only when the expectation fails, which means messages is
      // non-empty.
      EXPECT_TRUE(scan.messages.empty()) << scan.messages.front();
    } else {
      EXPECT_EQ(scan.messages, std::vector<std::string>{coetest::Expand(c.message, kPath)});
    }
    if (!c.keyword.empty()) {
      bool found = false;
      for (const auto& record : scan.file.records) {
        if (record.keyword != c.keyword) continue;
        found = true;
        EXPECT_EQ(record.line, static_cast<long>(c.lines.size()));
        EXPECT_EQ(record.value.Kept(), c.value);
      }
      EXPECT_TRUE(found) << c.keyword;
    }
    EXPECT_EQ(Kept(scan.file.dataValues), c.data);
    // valueCount counts every data value, stored or not. These files stay under the stored limit,
    // so it equals the number kept.
    EXPECT_EQ(scan.file.valueCount, static_cast<long long>(c.data.size()));
  }
}

TEST(Scanner, StatesAtTheEndOfALine) {
  struct Case {
    std::string line;
    ScanState state;
  };
  // The state at the end of a line is what the next piece or EndLine continues from. A trailing
  // blank after a header value gives AfterValue, a semicolon there leaves InValue, and in the data
  // section a semicolon gives BetweenValues.
  const Case cases[] = {
      {"  ", ScanState::LineStart},         {"; x", ScanState::LineStart},
      {"RADIX = 16", ScanState::InValue},   {"RADIX = 16 ", ScanState::AfterValue},
      {"RADIX = 16;", ScanState::InValue},  {"DATA", ScanState::AfterData},
      {"DATA  ", ScanState::AfterData},     {"DATA =", ScanState::BetweenValues},
      {"DATA = 5", ScanState::InDataValue}, {"DATA = 5;", ScanState::BetweenValues},
      {"DATA W", ScanState::InKeyword},     {"RADIX ", ScanState::AfterKeyword},
      {"RADIX =", ScanState::AfterEquals},
  };
  for (const auto& c : cases) EXPECT_EQ(ScanLines({c.line}).lastState, c.state) << c.line;
}

TEST(Scanner, TheLastStatementOfAKeywordCounts) {
  const Scan scan = ScanLines({"RADIX = 10", "DEPTH = 32", "RADIX = 16", "DATA"});
  const auto& radix = scan.file.record(HeaderKeyword::Radix);
  EXPECT_EQ(radix.line, 3);
  EXPECT_EQ(radix.value.Kept(), "16");
  EXPECT_EQ(scan.file.record(HeaderKeyword::Depth).line, 2);
  // given() is false for a keyword the file never states.
  EXPECT_FALSE(scan.file.record(HeaderKeyword::Default).given());
}

TEST(Scanner, ScanningStopsAtTheFirstBadLine) {
  const Scan scan = ScanLines({"RADIX = 16", "bad", "DEPTH = 32"});
  EXPECT_EQ(scan.messages, std::vector<std::string>{coetest::Expand("{P2}\"BAD\"", kPath)});
  EXPECT_FALSE(scan.file.record(HeaderKeyword::Depth).given());
}

TEST(Scanner, OrdinaryCharactersIncludeNulAndEightBitCharacters) {
  // The length is given explicitly because a string built from the literal alone stops at the NUL
  // and is empty.
  const std::string nul("\0", 1);
  Scan scan = ScanLines({"COMPNAME = a" + nul + "\xE9", "DATA = \xFF" + nul});
  EXPECT_TRUE(scan.messages.empty());
  EXPECT_EQ(scan.file.record(HeaderKeyword::CompName).value.Kept(), "a" + nul + "\xE9");
  EXPECT_EQ(Kept(scan.file.dataValues), std::vector<std::string>{"\xFF" + nul});

  // With these bytes the word is no keyword. The quoted line uppercases the ASCII letters and
  // keeps the 0xE9 byte and the NUL unchanged.
  scan = ScanLines({"r\xE9" + nul + "dix"});
  EXPECT_EQ(scan.messages, std::vector<std::string>{coetest::Expand("{P1}\"R\xE9" + nul + "DIX\"", kPath)});
}

TEST(Scanner, LongTextsAreQuotedUpTo200Characters) {
  const std::string x200(200, 'x');
  const std::string X200(200, 'X');
  Scan scan = ScanLines({x200});
  // A line of exactly 200 characters is quoted in full.
  EXPECT_EQ(scan.messages, std::vector<std::string>{coetest::Expand("{P1}\"" + X200 + "\"", kPath)});
  scan = ScanLines({x200 + "y"});
  // One more character cuts the quote to the first 200 characters and appends "...".
  EXPECT_EQ(scan.messages, std::vector<std::string>{coetest::Expand("{P1}\"" + X200 + "...\"", kPath)});
  // "RADIX 16" takes 8 of the 200 quoted characters, leaving 192 spaces before the "..."; the rest
  // of the line is not quoted.
  scan = ScanLines({"RADIX 16" + std::string(100000, ' ') + "tail"});
  EXPECT_EQ(scan.messages,
            std::vector<std::string>{coetest::Expand("{P1}\"RADIX 16" + std::string(192, ' ') + "...\"", kPath)});
  scan = ScanLines({x200 + "yz = 1"});
  // A keyword longer than 200 characters is cut the same way and shown without quotes.
  EXPECT_EQ(scan.messages, std::vector<std::string>{coetest::Expand("{P1}unknown keyword - " + X200 + "...", kPath)});
}

// Everything the scanner keeps, as text.
std::vector<std::string> Kept(const Scan& scan) {
  std::vector<std::string> kept = scan.messages;
  for (const auto& record : scan.file.records) {
    // Each record also carries its value's Length(), so a value split across pieces with a
    // different length would show up as a difference.
    kept.push_back(std::to_string(record.line) + " " + record.keyword + " " + record.value.Kept() + " " +
                   std::to_string(record.value.Length()));
  }
  for (const auto& value : scan.file.dataValues) kept.push_back(std::to_string(value.line) + " " + value.text.Kept());
  kept.push_back(std::to_string(scan.file.valueCount) + " values, state " +
                 std::to_string(static_cast<int>(scan.lastState)));
  return kept;
}

// Concatenates count copies of value, for example Values(3, "9 ") gives "9 9 9 ".
std::string Values(int count, const std::string& value) {
  std::string values;
  for (int i = 0; i < count; ++i) values += value;
  return values;
}

// A read block may end anywhere in a line: whatever the scanner takes in one
// go (a run of blanks, a value, the values past the stored ones) goes on in
// the next piece as if the line had come whole.
TEST(Scanner, ALineReadsTheSameInPiecesEndingAnywhere) {
  // The splits land inside several situations: past 256 stored values mid-line, exactly 256 values
  // closed by a semicolon, long runs of blanks and tabs, a keyword longer than 200 characters and
  // a long quoted line.
  const std::vector<std::string> files[] = {
      {"DATA = " + Values(300, "1234, ") + "\t7,,8 ; " + Values(3, "9 ")},
      {"DEFAULT = 0", "DATA =", Values(255, "1 ") + "777777 88888,9", ";", Values(70, "\t,") + "abc"},
      {"DATA = " + Values(256, "f,") + ";", "   ; after the values"},
      {"compname" + std::string(100, ' ') + "=  Rom16" + std::string(70, '\t') + "; name",
       "RADIX = " + Values(80, "1")},
      {"RADIX = 16 ; " + Values(30, "comment "), "DATA WIDTH=8", "data = ff, Ab"},
      {"Radix" + Values(70, "x") + " = 1"},
      {"RADIX 16" + std::string(300, ' ') + "tail"},
  };
  for (const auto& lines : files) {
    SCOPED_TRACE(lines.back().substr(0, 40));
    const std::vector<std::string> whole = Kept(ScanLines(lines));
    std::size_t longest = 0;
    // Split offsets run up to the longest line. A shorter line reads whole once the offset passes
    // its end.
    for (const auto& line : lines) longest = std::max(longest, line.size());
    // ASSERT stops at the first offset that scans differently and streams that offset.
    for (std::size_t end = 1; end < longest; ++end) ASSERT_EQ(Kept(ScanLines(lines, {end})), whole) << end;
    std::vector<std::size_t> everyCharacter;
    for (std::size_t end = 1; end < longest; ++end) everyCharacter.push_back(end);
    // Every offset at once feeds each line one character per piece.
    EXPECT_EQ(Kept(ScanLines(lines, everyCharacter)), whole);
  }
}

TEST(Scanner, ValuesPastTheTableAreCountedNotStored) {
  std::string line = "DATA =";
  for (int i = 0; i < 300; ++i) line += " " + std::to_string(i);
  const Scan scan = ScanLines({line});
  EXPECT_EQ(scan.file.valueCount, 300);
  // Of the values 0 to 299, only the first 256 are stored, so the last stored one is "255".
  ASSERT_EQ(scan.file.dataValues.size(), 256u);
  EXPECT_EQ(scan.file.dataValues.back().text.Kept(), "255");
}

}  // namespace
