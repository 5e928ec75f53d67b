// memfile's commands in process: what check, show and convert print and
// return for files written into a temporary folder.
#include "memfile/memfile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/file_bytes.h"
#include "tests/support/temp_folder.h"

namespace {

// Holds one in-process run of memfile: the status it returned and all it wrote to the two text
// streams. The status starts at -1, so an Outcome that Run never filled is not taken for success.
struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

// Calls memfile::Run directly instead of starting the built program. Each test gets its own
// temporary folder, so names such as "rom.coe" can repeat across tests without clashing.
class Memfile : public ::testing::Test {
 protected:
  // Writes the bytes into the folder and returns the full path that the folder's Write gives back.
  // Tests pass that path as a FILE argument and expect it at the start of each message.
  std::string Fixture(const std::string& name, const std::string& bytes) { return folder_.Write(name, bytes); }
  // Only builds a path in the folder and creates nothing, for OUT files and for names that must
  // not exist.
  std::string PathOf(const std::string& name) const { return folder_.path() + "/" + name; }

  // The standardInput text is the stream that "-" reads. Standard output and standard error are
  // captured apart, so a test can require one of them to stay empty. The status is passed on as
  // memfile::Run returns it.
  static Outcome Run(const std::vector<std::string>& arguments, const std::string& standardInput = "") {
    std::istringstream in(standardInput);
    std::ostringstream out, err;
    Outcome outcome;
    outcome.status = memfile::Run(arguments, in, out, err);
    outcome.out = out.str();
    outcome.err = err.str();
    return outcome;
  }

  // It lives as long as the fixture, so each test starts with an empty folder.
  const testsupport::TempFolder folder_;
};

// There is no DEPTH, so ADDRESSWIDTH 4 gives the depth: 16 words. Addresses 0 and 1 hold FF and 1,
// and DEFAULT fills the other 14, as the converted .mem file further down shows.
const std::string kHexCoe =
    "COMPNAME = rom1;\nADDRESSWIDTH = 4;\nDATAWIDTH = 8;\nRADIX = 16;\nDEFAULT = 0;\nDATA = ff, 1;\n";
// 48 words of 8 bits; address 3 holds 9 bits.
const std::string kBinaryMif =
    "WIDTH = 8;\nDEPTH = 48;\nDATA_RADIX = BIN;\nCONTENT BEGIN\n  0 : 11111111;\n  [1..2] : 101;\n"
    "  3 : 111111111;\nEND;\n";

// Four kinds of file in one run: every message starts with its file's name. A problem found on a
// line adds ":N:", while a problem with the file as a whole has no line number.
TEST_F(Memfile, CheckPrintsEachProblemCompilerStyleAndOkForACleanFile) {
  const auto coe = Fixture("rom.coe", kHexCoe);
  const auto mif = Fixture("table.mif", kBinaryMif);
  const auto name = Fixture("name.coe", "COMPNAME = 1abc;\nDATA = 1;\n");
  // An upper-case extension still picks the memory text reader. "@40" lies past the default depth
  // of 32, whose last address is 1F.
  const auto mem = Fixture("words.MEM", "1 2\n@40 3\n");
  const auto missing = PathOf("missing.coe");
  const auto result = Run({"check", coe, mif, name, mem, missing});
  // One refused file among several makes the whole check end with status 1, yet check writes
  // nothing to standard error.
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out,
            coe + ": ok (16 words of 8 bits, hexadecimal)\n" + mif + ": ok (48 words of 8 bits, hexadecimal)\n" + mif +
                ": warning: 1 value is too wide for the data width (Generate refuses them), at address 3\n" + name +
                ":1: illegal component name \"1abc\" specified; (names must not begin with a number)\n" + name +
                ": Too few initialization values specified (or default value omitted) - 32 required\n" + mem +
                ":2: address \"@40\" is beyond the last address 1F (depth 32)\n" + missing + ": File \"" + missing +
                "\" does not exist\n");
  // The mif's too-wide value at address 3 only warns, so a run of just the two files that load
  // ends with 0.
  EXPECT_EQ(Run({"check", coe, mif}).status, 0) << "a too-wide value loads";
}

TEST_F(Memfile, AProblemWithADataValueNamesItsLine) {
  // ZZ sits on the fourth line while DATA begins on the third, so the line named is the value's
  // line, not the keyword's.
  const auto coe = Fixture("values.coe", "RADIX = 16;\nDEFAULT = 0;\nDATA = 1,\n  2, ZZ, 4;\n");
  const auto result = Run({"check", coe});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, coe + ":4: error in data.  ZZ is an illegal value for radix 16\n");
}

TEST_F(Memfile, CheckReadsWithTheFieldsAndTheProgramGiven) {
  const auto mem = Fixture("words.mem", "@3F 1\n");
  // Without options the depth is 32, last address 1F, so @3F is out of range.
  EXPECT_EQ(Run({"check", mem}).status, 1) << "beyond the start-up depth of 32";
  // Both the "=" form and the separate-value form are accepted. Depth 64 with address width 6
  // makes 3F a valid address, and width 12 shows in the summary.
  const auto wide = Run({"check", "--address-width=6", "--depth", "64", "--data-width", "12", mem});
  EXPECT_EQ(wide.out, mem + ": ok (64 words of 12 bits, hexadecimal)\n");
  EXPECT_EQ(wide.status, 0);

  // The reserved component name is the program's.
  const auto named = Fixture("named.coe", "COMPNAME = twinox;\nDEFAULT = 0;\nDATA = 1;\n");
  EXPECT_EQ(Run({"check", named}).status, 0);
  // Naming the program with --program makes its own name a reserved component name; without that
  // option the same file loads.
  const auto twinox = Run({"check", "--program", "twinox", named});
  EXPECT_EQ(twinox.status, 1);
  EXPECT_EQ(twinox.out, named + ":1: component name \"twinox\" is a reserved keyword\n");
}

TEST_F(Memfile, CheckJsonGivesOneObjectPerFile) {
  const auto coe = Fixture("signed.coe", "RADIX = 10;\nDATAWIDTH = 8;\nDEFAULT = 0;\nDATA = -5, 300;\n");
  const auto bad = Fixture("bad.mif", "WIDTH = 8;\nDEPTH = 33;\nCONTENT BEGIN\nEND;\n");
  const auto result = Run({"check", "--json", coe, bad});
  EXPECT_EQ(result.status, 1);
  std::string values;
  // 32 expected values, since the default depth is 32: -5 and 300 as written, then DEFAULT 0. The
  // values are JSON strings in the file's own radix text.
  for (int i = 0; i < 32; ++i)
    values += std::string(i == 0 ? "" : ", ") + (i == 0 ? "\"-5\"" : i == 1 ? "\"300\"" : "\"0\"");
  // One JSON line per file, in the order given. A file that loads carries its widths, depth and
  // values as strings. One that does not stops after "messages". "tooWide" lists address 1 because
  // 300 does not fit 8 signed bits. Depth 33 is refused because it is not a multiple of 16.
  EXPECT_EQ(
      result.out,
      "{\"file\": \"" + coe +
          "\", \"loaded\": true, \"messages\": [], \"name\": \"\", \"addressWidth\": \"5\", "
          "\"dataWidth\": \"8\", \"depth\": \"32\", \"radix\": \"signed decimal\", \"signed\": true, \"values\": [" +
          values +
          "], \"tooWide\": [1]}\n"
          "{\"file\": \"" +
          bad +
          "\", \"loaded\": false, \"messages\": [{\"line\": 2, \"text\": \"illegal depth "
          "\\\"33\\\" specified (depth must be a multiple of 16 from 16 through 256)\"}]}\n");
}

TEST_F(Memfile, ShowListsEveryAddressWithItsUnsignedValueAndMarks) {
  const auto coe = Fixture("signed.coe",
                           "ADDRESSWIDTH = 4;\nRADIX = 10;\nDATAWIDTH = 8;\nDEFAULT = 7;\n"
                           "DATA = -5, 300, -129, 12;\n");
  const auto result = Run({"show", coe});
  EXPECT_EQ(result.status, 0) << result.out;
  // The unsigned column reads a value's bits as an unsigned number: -5 in 8 bits is 256 - 5 = 251.
  // A too-wide value keeps its extra bits and is marked "*". So 300 stays 300, and -129, which
  // needs 9 bits, reads as 512 - 129 = 383.
  std::string expected = coe +
                         ": 16 words of 8 bits, signed decimal\n"
                         "address  hex   value  unsigned\n"
                         "      0  0x00  -5          251\n"
                         "      1  0x01  300         300  *\n"
                         "      2  0x02  -129        383  *\n"
                         "      3  0x03  12           12\n";
  // Addresses 4 through 15 hold DEFAULT 7. The address is right-aligned in seven columns: 4 to 9
  // get six spaces, 10 to 15 get five. The hex column is "0x0" and then the digit.
  for (int address = 4; address < 16; ++address) {
    expected += std::string(address < 10 ? 6 : 5, ' ') + std::to_string(address) + "  0x0" +
                "0123456789ABCDEF"[address] + "  7             7\n";
  }
  EXPECT_EQ(result.out, expected);

  const auto wide = Fixture("wide.mem", "FFFFFFFFFFFFFFFFFFFF\n");
  const auto hex = Run({"show", wide});
  // Twenty F digits are 80 one bits. The unsigned column prints 2^80 - 1 =
  // 1208925819614629174706175 in full, a number past any 64-bit integer.
  EXPECT_NE(hex.out.find("      0  0x00  FFFFFFFFFFFFFFFFFFFF  1208925819614629174706175  *\n"), std::string::npos)
      << hex.out;
}

TEST_F(Memfile, ConvertWritesTheFormatOutNamesAndRefusesWhatDoesNotLoad) {
  const auto coe = Fixture("rom.coe", kHexCoe);
  const auto mem = PathOf("rom.MEM");
  // The upper-case ".MEM" OUT extension still selects memory text, and a successful convert prints
  // nothing.
  const auto result = Run({"convert", coe, mem});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "");
  std::ifstream written(mem, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
  // Memory text has one value a line: all 16 words, defaults included, as two hex digits each.
  EXPECT_EQ(bytes, "FF\n01\n00\n00\n00\n00\n00\n00\n00\n00\n00\n00\n00\n00\n00\n00\n");

  const auto bad = Fixture("bad.mif", "WIDTH = 40;\nDEPTH = 16;\nCONTENT BEGIN\nEND;\n");
  const auto kept = Fixture("kept.coe", "old");
  // A file that does not load is refused before OUT is touched. The status is 1, the message goes
  // to standard error, and the existing file keeps "old".
  const auto refused = Run({"convert", bad, kept});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err, bad + ":1: illegal width \"40\" specified (legal range is 2 through 31 bits)\n");
  std::ifstream old(kept);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old), std::istreambuf_iterator<char>()), "old");

  // A folder that does not exist makes the write fail with status 3. Only the start of the message
  // is compared, because the rest is the system's reason.
  const auto unwritable = Run({"convert", coe, PathOf("gone/rom.mif")});
  EXPECT_EQ(unwritable.status, 3);
  EXPECT_EQ(unwritable.err.rfind("memfile: " + PathOf("gone/rom.mif") + " could not be written: ", 0), 0u)
      << unwritable.err;
}

// Every problem of a file at once, each on its line; warnings about a file
// that loads come before its "ok", and the same bits load whichever form a
// DEC value has.
TEST_F(Memfile, EveryProblemAndWarningIsPrintedOnItsLine) {
  const auto bad =
      Fixture("bad.mif", "WIDTH = 8;\nDEPTH = 16;\nCONTENT BEGIN\n  0 : 1G;\n  1 : 2;\n  [3..1] : 1;\nEND;\n");
  // In memory text an "x" digit only warns and is read as 0 bits. "G" and the out-of-range "@40"
  // are errors.
  const auto badMem = Fixture("bad.mem", "1 G\n2 x\n@40\n");
  const auto refused = Run({"check", bad, badMem});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.out, bad + ":4: illegal value \"1G\" for radix HEX\n" + bad +
                             ":6: illegal address range \"[3..1]\" (first address greater than last)\n" + badMem +
                             ":1: illegal value \"G\" (must be hexadecimal)\n" + badMem +
                             ":2: warning: x and z digits are read as 0 bits (first in \"x\")\n" + badMem +
                             ":3: address \"@40\" is beyond the last address 1F (depth 32)\n");

  const auto overridden = Fixture(
      "over.mif", "WIDTH = 9;\nDEPTH = 16;\nDATA_RADIX = DEC;\nCONTENT BEGIN\n  [0..F] : 301;\n  6 : -211;\nEND;\n");
  const auto loaded = Run({"check", overridden});
  EXPECT_EQ(loaded.status, 0);
  EXPECT_EQ(loaded.out, overridden + ":6: warning: address 6 is given again: the value of line 5 is overridden\n" +
                            overridden + ": ok (16 words of 9 bits, signed decimal)\n");
  // An x digit alone only warns, so a plain check passes.
  const auto fourState = Fixture("four.mem", "1x\n");
  EXPECT_EQ(Run({"check", fourState}).status, 0);
  // --strict turns each reader warning into status 1: here the repeated address, and on the next
  // line the x digit.
  EXPECT_EQ(Run({"check", "--strict", overridden}).status, 1) << "a reader's warning fails a strict check";
  EXPECT_EQ(Run({"check", "--strict", fourState}).status, 1);
  // In JSON a warning is a message with "warning": true, on the line that gives the address again.
  const auto json = Run({"check", "--json", overridden});
  EXPECT_NE(json.out.find("\"messages\": [{\"line\": 6, \"text\": \"address 6 is given again: the value of line 5 is "
                          "overridden\", \"warning\": true}]"),
            std::string::npos)
      << json.out;
  const auto mem = PathOf("over.mem");
  ASSERT_EQ(Run({"convert", overridden, mem}).status, 0);
  std::ifstream written(mem, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
  // 301 and -211 make the same 9 bits, hex 12D, because 512 - 211 = 301. The first 28 bytes are
  // seven "12D\n" lines, addresses 0 through 6, so the overridden address 6 matches the rest.
  EXPECT_EQ(bytes.substr(0, 28), "12D\n12D\n12D\n12D\n12D\n12D\n12D\n") << "301 and -211 are the same 9 bits";
}

// The status is 1 whether the refused file comes first, stands between good ones, or is every
// file.
TEST_F(Memfile, AnyFileRefusedEndsWithStatusOneWhereverItStands) {
  const auto good = Fixture("good.coe", kHexCoe);
  const auto bad = Fixture("bad.mem", "G\n");
  for (const auto& files : {std::vector<std::string>{bad, good}, {good, bad, good}, {bad, bad}}) {
    std::vector<std::string> arguments{"check"};
    arguments.insert(arguments.end(), files.begin(), files.end());
    EXPECT_EQ(Run(arguments).status, 1) << testing::PrintToString(files);
  }
}

TEST_F(Memfile, AFolderAPipeOrADeviceIsCalledWhatItIs) {
  const auto pipe = PathOf("pipe.coe");
  // The FIFO is the pipe case inside the folder; /dev/null is the device case.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::pair<std::string, std::string> cases[] = {
      {folder_.path(), "is a folder"},
      {pipe, "is not a regular file"},
      {"/dev/null", "is not a regular file"},
  };
  for (const auto& [path, what] : cases) {
    SCOPED_TRACE(path);
    const auto check = Run({"check", path});
    EXPECT_EQ(check.status, 1);
    EXPECT_EQ(check.out, path + ": " + what + "\n");
    const auto json = Run({"check", "--json", path});
    EXPECT_EQ(json.out, "{\"file\": \"" + path + "\", \"loaded\": false, \"messages\": [{\"line\": 0, \"text\": \"" +
                            what + "\"}]}\n");
    // Convert writes the same message to standard error and ends with status 1, as for a file that
    // does not load.
    const auto convert = Run({"convert", path, PathOf("out.mif")});
    EXPECT_EQ(convert.status, 1);
    EXPECT_EQ(convert.err, path + ": " + what + "\n");
  }
}

// A file's bytes and a path's reach the terminal as text, never as commands;
// JSON keeps escaping them its own way.
TEST_F(Memfile, ControlCharactersInTextOutputAreEscaped) {
  // Control bytes sit between the values 1 and 3. Text output writes each as "\x" and two
  // upper-case hex digits, and the value's text reaches the terminal only in that form.
  const auto values = Fixture("values.mem", "1 \x1B[2J\x07 3\n");
  EXPECT_EQ(Run({"check", values}).out, values + ":1: illegal value \"\\x1B[2J\\x07\" (must be hexadecimal)\n");
  EXPECT_EQ(Run({"convert", values, PathOf("out.coe")}).err,
            values + ":1: illegal value \"\\x1B[2J\\x07\" (must be hexadecimal)\n");
  EXPECT_NE(Run({"check", "--json", values}).out.find("illegal value \\\"\\u001b[2J\\u0007\\\""), std::string::npos);

  // Control bytes in the file name itself. The carriage return shows as \x0D in the path printed
  // below.
  const std::string name = "rom\x1B]0;title\x07\r.mem";
  const auto named = Fixture(name, "1\n");
  const std::string shown = PathOf("rom\\x1B]0;title\\x07\\x0D.mem");
  EXPECT_EQ(Run({"check", named}).out, shown + ": ok (32 words of 8 bits, hexadecimal)\n");
  EXPECT_EQ(Run({"show", named}).out.substr(0, shown.size() + 2), shown + ": ");
  // An OUT under a folder that does not exist, with a control byte in the folder's name: status 3,
  // the name escaped, and no raw 0x1B byte anywhere in standard error.
  const auto gone = Run({"convert", named, PathOf("gone\x1B[2J/out.mif")});
  EXPECT_EQ(gone.status, 3);
  EXPECT_EQ(gone.err.rfind("memfile: " + PathOf("gone\\x1B[2J/out.mif") + " could not be written: ", 0), 0u)
      << gone.err;
  EXPECT_EQ(gone.err.find('\x1B'), std::string::npos) << gone.err;
  // A usage error escapes the path too. A .txt OUT is refused because it names no format.
  EXPECT_EQ(
      Run({"convert", named, PathOf("out\x1B.txt")}).err,
      "memfile: convert: " + PathOf("out\\x1B.txt") +
          ": OUT must end in .coe, .mif, .mem, .hex, .ihex, .srec, .s19, .s28, .s37 or .bin, or --to must name its "
          "format\nTry 'memfile --help'.\n");
}

// Both files read with the same options and compared as the unsigned numbers
// their bits make, whatever their formats and radixes.
TEST_F(Memfile, DiffComparesValueByValueAndListsTheFirstTwentyDifferences) {
  // Here -1 is the 8 bits FF, the same as the mif's FF. So the files compare equal though their
  // radixes differ.
  const auto coe = Fixture("rom.coe", "RADIX = 10;\nDATAWIDTH = 8;\nDEFAULT = 0;\nDATA = -1, 2, 3;\n");
  const auto mif = Fixture("rom.mif",
                           "WIDTH = 8;\nDEPTH = 32;\nDATA_RADIX = HEX;\nCONTENT BEGIN\n  0 : FF;\n"
                           "  1 : 2;\n  2 : 3;\nEND;\n");
  const auto same = Run({"diff", coe, mif});
  EXPECT_EQ(same.status, 0);
  EXPECT_EQ(same.out, "");

  // Address 1 holds 7 instead of 2, and address 1F holds 1 instead of DEFAULT 0. Each difference
  // prints the address and both values, each in its own file's text.
  const auto mem = Fixture("rom.mem", "FF 7 3\n@1F 1\n");
  const auto differ = Run({"diff", coe, mem});
  EXPECT_EQ(differ.status, 1);
  EXPECT_EQ(differ.out, "0x01: 2 7\n0x1F: 0 1\n");

  // Past the shorter depth a value is "none"; after twenty, the rest are counted.
  const auto longer = Fixture("long.mif", "WIDTH = 8;\nDEPTH = 64;\nCONTENT BEGIN\n  [0..3F] : 1;\nEND;\n");
  const auto many = Run({"diff", coe, longer});
  EXPECT_EQ(many.status, 1);
  // The coe has 32 words and long.mif has 64, all 1. Addresses 0 to 31 all differ (3 written, 29
  // defaults of 0), and 32 to 63 differ as none against 1: 64 in all. Twenty are listed, 0x00 to
  // 0x13, and 64 - 20 = 44 are counted.
  std::string expected = "0x00: -1 1\n0x01: 2 1\n0x02: 3 1\n";
  for (int address = 3; address < 20; ++address) {
    expected += std::string("0x") + "0123456789ABCDEF"[address / 16] + "0123456789ABCDEF"[address % 16] + ": 0 1\n";
  }
  EXPECT_EQ(many.out, expected + "44 more differences\n");
  const auto swapped = Run({"diff", longer, coe});
  // Swapping A and B swaps the two columns.
  EXPECT_EQ(swapped.out.rfind("0x00: 1 -1\n0x01: 1 2\n", 0), 0u) << swapped.out;

  // JSON gives addresses in decimal: 1 and 31 are the 0x01 and 0x1F of the text output.
  const auto json = Run({"diff", "--json", coe, mem});
  EXPECT_EQ(json.status, 1);
  EXPECT_NE(json.out.find("\"equal\": false, \"differences\": [{\"address\": 1, \"a\": \"2\", \"b\": \"7\"}, "
                          "{\"address\": 31, \"a\": \"0\", \"b\": \"1\"}]}\n"),
            std::string::npos)
      << json.out;
  // The JSON object opens with "a", the check object of the first file.
  EXPECT_EQ(json.out.rfind("{\"a\": {\"file\": \"" + coe + "\", \"loaded\": true, ", 0), 0u) << json.out;
  // Past the coe's depth its value is JSON null, up to address 63.
  EXPECT_NE(Run({"diff", "--json", coe, longer}).out.find("{\"address\": 63, \"a\": null, \"b\": \"1\"}]}"),
            std::string::npos);
}

TEST_F(Memfile, DiffOfAFileThatDoesNotLoadSaysWhyAndEndsWithStatusOne) {
  const auto good = Fixture("good.coe", kHexCoe);
  const auto bad = Fixture("bad.mem", "G\n");
  // For a refused file, diff prints check's message and no list of differences.
  const auto text = Run({"diff", good, bad});
  EXPECT_EQ(text.status, 1);
  EXPECT_EQ(text.out, bad + ":1: illegal value \"G\" (must be hexadecimal)\n");
  const auto json = Run({"diff", "--json", bad, good});
  EXPECT_EQ(json.status, 1);
  // When either file does not load, the JSON has no "equal" field, only the objects of the files.
  EXPECT_EQ(json.out.find("\"equal\""), std::string::npos) << json.out;
  EXPECT_EQ(json.out.rfind("{\"a\": {\"file\": \"" + bad +
                               "\", \"loaded\": false, \"messages\": [{\"line\": 1, \"text\": \"illegal value",
                           0),
            0u)
      << json.out;
}

// show --json and check --json give the same output and status, for a file that loads and for one
// that does not.
TEST_F(Memfile, ShowJsonIsTheObjectCheckJsonGives) {
  const auto coe = Fixture("rom.coe", kHexCoe);
  const auto bad = Fixture("bad.mem", "G\n");
  for (const auto& path : {coe, bad}) {
    const auto show = Run({"show", "--json", path});
    const auto check = Run({"check", "--json", path});
    EXPECT_EQ(show.out, check.out);
    EXPECT_EQ(show.status, check.status);
  }
  // COMPNAME appears as "name", and depth 16 follows from ADDRESSWIDTH 4.
  EXPECT_NE(Run({"show", "--json", coe})
                .out.find("\"name\": \"rom1\", \"addressWidth\": \"4\", \"dataWidth\": \"8\", "
                          "\"depth\": \"16\", \"radix\": \"hexadecimal\""),
            std::string::npos);
}

// "-" reads standard input and writes standard output; --from and --to say the
// formats where no extension does, and win over one that does.
TEST_F(Memfile, StandardInputAndOutputWithTheFormatsTheOptionsName) {
  const std::string mif = "WIDTH = 8;\nDEPTH = 16;\nCONTENT BEGIN\n  [0..F] : 5;\nEND;\n";
  // "-" as both IN and OUT, so --from and --to give the formats "-" cannot. Sixteen words of 5
  // become sixteen "05" lines.
  const auto converted = Run({"convert", "--from", "mif", "-", "--to", "mem", "-"}, mif);
  EXPECT_EQ(converted.status, 0) << converted.err;
  EXPECT_EQ(converted.out, [] {
    std::string words;
    for (int i = 0; i < 16; ++i) words += "05\n";
    return words;
  }());
  // Standard input without --from is read as a coefficient file, in the classic style or the
  // vector style alike.
  EXPECT_EQ(Run({"check", "-"}, kHexCoe).out, "-: ok (16 words of 8 bits, hexadecimal)\n") << "a coefficient file";
  EXPECT_EQ(Run({"check", "-"}, "memory_initialization_radix = 16;\nmemory_initialization_vector = 1, 2;\n").out,
            "-: ok (32 words of 8 bits, hexadecimal)\n")
      << "of either style";
  // Mif text fed without --from goes to the coefficient reader and is refused, and its messages
  // still start with "-:".
  const auto asCoefficients = Run({"check", "-"}, mif);
  EXPECT_EQ(asCoefficients.status, 1) << "without --from, a coefficient file";
  EXPECT_EQ(asCoefficients.out.rfind("-:", 0), 0u) << asCoefficients.out;
  const auto refused = Run({"check", "--from", "mif", "-"}, "WIDTH = 40;\nDEPTH = 16;\nCONTENT BEGIN\nEND;\n");
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.out, "-:1: illegal width \"40\" specified (legal range is 2 through 31 bits)\n");

  // Mif text under a .coe name: --from=mif wins over the extension.
  const auto misnamed = Fixture("rom.coe", mif);
  EXPECT_EQ(Run({"check", "--from=mif", misnamed}).out, misnamed + ": ok (16 words of 8 bits, hexadecimal)\n");
  const auto out = PathOf("rom.txt");
  // --to coe lets a .txt OUT be written. Read back without options, a .txt goes to the coefficient
  // reader, so the file loads.
  EXPECT_EQ(Run({"convert", "--from", "mif", misnamed, "--to", "coe", out}).status, 0);
  EXPECT_EQ(Run({"check", out}).out, out + ": ok (16 words of 8 bits, hexadecimal)\n");
  const auto firmware = Run({"convert", "--from", "mif", misnamed, "--to", "ihex", "-"});
  // The first Intel HEX record: byte count 10 (16 bytes), address 0000, type 00, sixteen 05 bytes,
  // then checksum A0. That is because 0x10 + 16 × 5 = 0x60, and 0x100 - 0x60 = 0xA0.
  EXPECT_EQ(firmware.out.substr(0, 44), ":1000000005050505050505050505050505050505A0\n");
  // diff takes "-" as one of its files, and here --from mif reads both sides.
  EXPECT_EQ(Run({"diff", "--from", "mif", misnamed, "-"}, mif).status, 0);
}

// Firmware images carry no widths: the options give them, as for .mem.
TEST_F(Memfile, FirmwareImagesAreReadAndWrittenWithTheWordLayoutTheOptionsGive) {
  // Two 16-bit words, so each image below has two bytes a word.
  const auto coe =
      Fixture("rom.coe", "ADDRESSWIDTH = 4;\nDATAWIDTH = 16;\nRADIX = 16;\nDEFAULT = 0;\nDATA = 1234, ABCD;\n");
  const std::vector<std::string> shape = {"--address-width", "4", "--depth", "16", "--data-width", "16"};
  // Every firmware extension, in either letter case, is written little-endian from byte offset
  // 0x10, then read back with the same layout.
  for (const std::string name : {"rom.hex", "rom.IHEX", "rom.srec", "rom.s19", "rom.s28", "rom.s37", "rom.bin"}) {
    SCOPED_TRACE(name);
    std::vector<std::string> convert = {"convert", "--endian", "little", "--offset", "0x10", coe, PathOf(name)};
    EXPECT_EQ(Run(convert).status, 0);
    std::vector<std::string> diff = {"diff", "--offset=16", "--endian=little", coe, PathOf(name)};
    // The shape options go in after "diff". That puts --offset=16 at index 7 and --endian=little
    // at index 8, then the two files.
    diff.insert(diff.begin() + 1, shape.begin(), shape.end());
    EXPECT_EQ(Run(diff).out, "");
    // Removing index 8 drops the endian option, so the image is read big-endian: each word's two
    // bytes swap, and 1234 reads as 3412.
    diff.erase(diff.begin() + 8);  // big-endian
    EXPECT_EQ(Run(diff).out, "0x00: 1234 3412\n0x01: ABCD CDAB\n");
  }
  // The binary image has no addresses. Sixteen zero bytes stand for the offset, then 34 12 and CD
  // AB. Then come 28 zeros: 16 words of 2 bytes make 32 bytes, and two words hold data.
  EXPECT_EQ(testsupport::ReadFile(PathOf("rom.bin")),
            std::string(16, '\0') + "\x34\x12\xCD\xAB" + std::string(28, '\0'));

  const auto hex = PathOf("rom.hex");
  // With offset 0x11, word 0 starts one byte after the image's first data at 0x10. So the hex file
  // is refused on its first record.
  const auto before = Run({"check", "--offset", "0x11", "--data-width", "16", hex});
  EXPECT_EQ(before.status, 1);
  EXPECT_EQ(before.out, hex + ":1: data at address 0x10 lies before the offset 0x11 of word 0\n");

  // 1FF needs 9 bits, but at the default width of 8 a word has one byte. Writing the .bin fails
  // with status 3, and kept.bin keeps its old bytes.
  const auto wide = Fixture("wide.mem", "1FF\n");
  const auto kept = Fixture("kept.bin", "old");
  const auto refused = Run({"convert", wide, kept});
  EXPECT_EQ(refused.status, 3);
  EXPECT_EQ(refused.err, "memfile: " + kept +
                             " could not be written: the value 1FF at address 0 takes more than the "
                             "1 byte of a word\n");
  EXPECT_EQ(testsupport::ReadFile(kept), "old");
}

// A file in the vector keyword style is checked, shown and converted like
// any other; a classic one that is not in that style stays the classic reader's.
TEST_F(Memfile, TheVectorKeywordStyleIsReadByItsOwnReader) {
  // Keywords in any letter case, after a ";" comment line. 100 does not fit 8 bits, so a too-wide
  // warning for address 2 follows the ok line.
  const auto vector = Fixture("boot.coe",
                              "; boot\nMEMORY_INITIALIZATION_RADIX = 16;\nmemory_initialization_vector =\n"
                              "ff, 3, 100;\n");
  EXPECT_EQ(Run({"check", vector}).out,
            vector + ": ok (32 words of 8 bits, hexadecimal)\n" + vector +
                ": warning: 1 value is too wide for the data width (Generate refuses them), at address 2\n");
  // The vector reader knows only its own keywords, so "depth" among them is unknown.
  const auto unknown = Fixture("unknown.coe", "memory_initialization_radix = 16;\ndepth = 16;\n");
  EXPECT_EQ(Run({"check", unknown}).out, unknown + ":2: unknown keyword \"depth\"\n");
  // Five values separated by spaces. With address width 2 the check only expects a nonzero status,
  // while width 4 and depth 16 hold all five.
  const auto tooMany = Fixture("many.coe", "memory_initialization_vector = 1 2 3 4 5;\n");
  const auto few = Run({"check", "--address-width", "2", tooMany});
  EXPECT_NE(few.status, 0);
  EXPECT_EQ(Run({"check", "--address-width", "4", "--depth", "16", tooMany}).status, 0);

  const auto out = PathOf("out.coe");
  // --coe-style vector writes radix 16 with upper-case digits, and zeros after the three given
  // values up to the depth.
  ASSERT_EQ(Run({"convert", "--coe-style", "vector", vector, out}).status, 0);
  std::ifstream written(out);
  const std::string text((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text.rfind("memory_initialization_radix = 16;\nmemory_initialization_vector =\nFF, 3, 100, 0, 0, 0,", 0),
            0u)
      << text;
  // Written again without --coe-style, the file shows the same words. Only the file name at the
  // start of show's first line differs.
  ASSERT_EQ(Run({"convert", vector, out}).status, 0);
  EXPECT_EQ(Run({"show", out}).out, Run({"show", vector}).out.replace(0, vector.size(), out));
}

// --strict: every warning fails the check, and addresses come as hexadecimal runs.
TEST_F(Memfile, StrictChecksEndWithStatusOneOnAnyWarning) {
  // Thirty-two values with 300 at addresses 16 to 30 except 18, so 14 are too wide. The warning
  // gives them as two hex runs, 10 to 11 and 13 to 1E.
  std::string wide = "memory_initialization_vector =";
  for (int i = 0; i < 32; ++i) wide += (i == 0 ? " " : ", ") + std::string(i >= 16 && i != 31 && i != 18 ? "300" : "1");
  const auto widths = Fixture("wide.coe", wide + ";\n");
  // Sixteen values past a depth of 16 and no DEFAULT: the first sixteen load.
  std::string classic = "ADDRESSWIDTH = 4;\nDEPTH = 16;\nRADIX = 16;\nDATA = ";
  // Digits 0 to 9 repeat over 32 entries. With DEPTH 16, those from address 10 hex on are dropped
  // with a warning, and the file still loads because the first sixteen fill the depth.
  for (int i = 0; i < 32; ++i) classic += (i == 0 ? "" : ", ") + std::to_string(i % 10);
  const auto past = Fixture("past.coe", classic + ";\n");
  // No warning is expected here, so strict and loose checks both end with 0.
  const auto clean = Fixture("clean.coe", "memory_initialization_vector = 1, 2;\n");
  struct Case {
    std::string file;
    std::string warning;  // "" for none
  };
  const Case cases[] = {
      {widths,
       "14 values are too wide for the data width (Generate refuses them), at address 10\xE2\x80\x93"
       "11, "
       "13\xE2\x80\x93"
       "1E"},
      {past, "the values from address 10 on lie past the depth 16 and are not loaded"},
      {clean, ""},
  };
  // For each file the loose check passes, the output with --strict is the same, and only the
  // status shows whether a warning was printed.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const auto loose = Run({"check", c.file});
    const auto strict = Run({"check", "--strict", c.file});
    EXPECT_EQ(loose.status, 0);
    EXPECT_EQ(strict.status, c.warning.empty() ? 0 : 1);
    EXPECT_EQ(strict.out, loose.out);
    EXPECT_EQ(loose.out.find(": warning: ") != std::string::npos, !c.warning.empty());
    if (!c.warning.empty()) {
      EXPECT_NE(loose.out.find(c.file + ": warning: " + c.warning + "\n"), std::string::npos) << loose.out;
    }
  }
}

// An option given to a command it does not belong to, or with a bad value, is a usage error:
// status 2, and a pointer to --help.
TEST(MemfileCommandLine, StrictAndCoeStyleBelongToTheirCommands) {
  struct Case {
    std::vector<std::string> arguments;
    std::string problem;
  };
  const Case cases[] = {
      {{"show", "--strict", "a.coe"}, "--strict is an option of check only"},
      {{"check", "--coe-style", "vector", "a.coe"}, "--coe-style is an option of convert only"},
      {{"check", "--strict=1", "a.coe"}, "--strict takes no value"},
      {{"convert", "--coe-style", "new", "a.coe", "b.coe"}, "--coe-style new: give classic or vector"},
      {{"convert", "a.coe", "b.coe", "--coe-style"}, "--coe-style needs a value"},
      {{"convert", "--coe-style=vector", "a.coe", "b.mif"},
       "convert: b.mif: --coe-style vector writes a .coe OUT only"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.problem);
    std::ostringstream out, err;
    // This overload of memfile::Run takes no input stream.
    EXPECT_EQ(memfile::Run(c.arguments, out, err), 2);
    EXPECT_EQ(err.str(), "memfile: " + c.problem + "\nTry 'memfile --help'.\n");
  }
}

// Each case holds one problem, and the message names it.
TEST(MemfileCommandLine, AUsageErrorNamesTheOneProblemAndPointsToHelp) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{}, "no command given; the commands are check, show, convert and diff"},
      {{"lint", "a.coe"}, "unknown command lint; the commands are check, show, convert and diff"},
      {{"check"}, "check: give one or more FILEs"},
      {{"show", "a.coe", "b.coe"}, "show: give exactly one FILE"},
      {{"convert", "a.coe"}, "convert: give IN and OUT"},
      {{"convert", "a.coe", "b.txt"},
       "convert: b.txt: OUT must end in .coe, .mif, .mem, .hex, .ihex, .srec, .s19, .s28, .s37 or .bin, or --to "
       "must name its format"},
      {{"convert", "--json", "a.coe", "b.mif"}, "--json is an option of check, show and diff only"},
      {{"check", "--width", "8", "a.coe"}, "unknown option --width"},
      {{"check", "a.coe", "--depth"}, "--depth needs a value"},
      {{"check", "--data-width", "8x", "a.coe"}, "--data-width 8x: give a whole number"},
      {{"check", "--data-width", "1", "a.coe"}, "--data-width 1: give 2 through 31"},
      {{"convert", "--data-width=32", "a.coe", "b.mif"}, "--data-width 32: give 2 through 31"},
      {{"check", "--address-width", "9", "a.coe"}, "--address-width 9: give 4 through 8"},
      {{"check", "--address-width", "0004", "a.coe"}, "--address-width 0004: give 4 through 8"},
      {{"check", "a.coe", ""}, "a FILE name is empty"},
      {{"convert", "", "b.mif"}, "a FILE name is empty"},
      {{"check", "--program", "quenta", "a.coe"}, "--program quenta: give brelt, twinox or clavo"},
      {{"check", "--address-width", "6", "--depth", "32", "a.coe"},
       "--depth 32 is not an entry of the depth list; the entries are: 48, 64"},
  };
  // Standard output stays empty in every usage error.
  for (const auto& [arguments, problem] : cases) {
    SCOPED_TRACE(problem);
    std::ostringstream out, err;
    EXPECT_EQ(memfile::Run(arguments, out, err), 2);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), "memfile: " + problem + "\nTry 'memfile --help'.\n");
  }
}

// Options are read in order and the first problem is named; only two dashes
// make an option, --version stands only in place of a command, and --json
// belongs to check.
TEST(MemfileCommandLine, TheFirstProblemInOrderIsNamedAndOnlyTwoDashesMakeAnOption) {
  // Where two problems stand, the first one in argument order is named. A dash form outside its
  // place is an unknown option or an unknown command, and an option value that looks like an
  // option is still taken as the value.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"check", "--bogus", "--data-width", "8x", "a.coe"}, "unknown option --bogus"},
      {{"check", "--data-width", "8x", "--bogus", "a.coe"}, "--data-width 8x: give a whole number"},
      {{"check", "--version", "a.coe"}, "unknown option --version"},
      {{"check", "--help=x", "a.coe"}, "unknown option --help"},
      {{"--json", "check", "a.coe"}, "unknown command --json; the commands are check, show, convert and diff"},
      {{"--", "check", "a.coe"}, "unknown command --; the commands are check, show, convert and diff"},
      {{"convert", "--json=1", "a.coe", "b.mif"}, "--json is an option of check, show and diff only"},
      {{"check", "--json=1", "a.coe"}, "--json takes no value"},
      {{"check", "--=8", "a.coe"}, "unknown option --"},
      {{"check", "--program", "--depth", "a.coe"}, "--program --depth: give brelt, twinox or clavo"},
  };
  for (const auto& [arguments, problem] : cases) {
    SCOPED_TRACE(problem);
    std::ostringstream out, err;
    EXPECT_EQ(memfile::Run(arguments, out, err), 2);
    EXPECT_EQ(err.str(), "memfile: " + problem + "\nTry 'memfile --help'.\n");
  }
  std::ostringstream out, err, help;
  // A single dash and a letter is not an option, so "-x" is a file name. A missing file gives
  // status 1, not a usage error.
  EXPECT_EQ(memfile::Run({"check", "-x"}, out, err), 1);
  EXPECT_EQ(out.str(), "-x: File \"-x\" does not exist\n");
  // --help wins even where --depth expects its value, though --program takes "--depth" as its
  // value above. The help goes to standard output with status 0.
  EXPECT_EQ(memfile::Run({"check", "--depth", "--help"}, help, err), 0);
  EXPECT_EQ(help.str().rfind("Usage: memfile check", 0), 0u);
}

// --help after a command prints that command's usage, with an example line.
TEST(MemfileCommandLine, HelpAndVersionAnswerAnywhereBeforeTheDashes) {
  std::ostringstream help, version, err;
  EXPECT_EQ(memfile::Run({"check", "--help"}, help, err), 0);
  EXPECT_EQ(help.str().rfind("Usage: memfile check", 0), 0u);
  EXPECT_NE(help.str().find("  memfile check roms/*.coe roms/*.mif\n"), std::string::npos);
  EXPECT_EQ(memfile::Run({"--version"}, version, err), 0);
  EXPECT_EQ(version.str().rfind("memfile ", 0), 0u);
  // The formats as the format table names them, in lines of at most 100 columns.
  EXPECT_NE(help.str().find("\nReads memory files as the memory dialog's Load Init Values... does: a .mif file as a "
                            "memory\ninitialization file, a .mem file as memory text (either extension in any letter "
                            "case), any other\nfile as a coefficient file. Nothing but OUT is ever written.\n"),
            std::string::npos)
      << help.str();
  // The help lines are compared word for word, line breaks included, since the help is wrapped at
  // 100 columns.
  EXPECT_NE(help.str().find("extension names (.coe, .mif or .mem),\n"), std::string::npos);
  EXPECT_NE(help.str().find("replace them; a .mem file has none. The address\n"), std::string::npos);
  // After "--" a name that looks like an option is a file.
  std::ostringstream out;
  // After "--" even --help is a FILE. It does not exist, so the status is 1.
  EXPECT_EQ(memfile::Run({"check", "--", "--help"}, out, err), 1);
  EXPECT_EQ(out.str(), "--help: File \"--help\" does not exist\n");
}

}  // namespace

namespace {

// --from and --to take format names, not extensions, so "hex" is refused, and so is "COE" in upper
// case. --offset takes decimal or 0x hex: "1F" and a bare "0x" are refused, and so is anything
// past 0xFFFFFFFF.
TEST(MemfileCommandLine, TheFormatAndLayoutOptionsTakeOnlyWhatTheyName) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"diff", "a.coe"}, "diff: give A and B"},
      {{"check", "--from", "hex", "a.coe"}, "--from hex: give coe, mif, mem, ihex, srec or bin"},
      {{"convert", "--to=COE", "a.coe", "b"}, "--to COE: give coe, mif, mem, ihex, srec or bin"},
      {{"check", "--to", "coe", "a.coe"}, "--to is an option of convert only"},
      {{"convert", "a.coe", "-"}, "convert: - as OUT (standard output) needs --to FORMAT"},
      {{"check", "--endian", "middle", "a.coe"}, "--endian middle: give big or little"},
      {{"check", "--offset", "0x100000000", "a.hex"},
       "--offset 0x100000000: give a byte address, decimal or 0x hexadecimal, at most 0xFFFFFFFF"},
      {{"check", "--offset", "0x", "a.hex"},
       "--offset 0x: give a byte address, decimal or 0x hexadecimal, at most 0xFFFFFFFF"},
      {{"check", "--offset", "1F", "a.hex"},
       "--offset 1F: give a byte address, decimal or 0x hexadecimal, at most 0xFFFFFFFF"},
      {{"check", "-", "a.coe", "-"}, "- (standard input) may stand for one FILE only"},
      {{"diff", "-", "-"}, "- (standard input) may stand for one FILE only"},
  };
  for (const auto& [arguments, problem] : cases) {
    SCOPED_TRACE(problem);
    std::ostringstream out, err;
    EXPECT_EQ(memfile::Run(arguments, out, err), 2);
    EXPECT_EQ(err.str(), "memfile: " + problem + "\nTry 'memfile --help'.\n");
  }
  std::ostringstream version, err;
  // "-v" with one dash answers like --version.
  EXPECT_EQ(memfile::Run({"-v"}, version, err), 0);
  EXPECT_EQ(version.str().rfind("memfile ", 0), 0u);
}

}  // namespace
