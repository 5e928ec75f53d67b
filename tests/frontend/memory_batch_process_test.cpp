// The built brelt, twinox and clavo as scripts and hosts run them: the
// 262-line hand-off file byte for byte, coefficient files given with --coe,
// the listing's pages and the state record, all as a separate process.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <array>
#include <filesystem>

#include "tests/support/process_runner.h"

namespace {

using testsupport::JsonLines;
using testsupport::ReadFile;
using testsupport::RunProgram;

// The three programs that most tests below run in turn. With no file loaded, brelt is expected to
// refuse under the title "Registered ROM", while twinox and clavo write zeros.
constexpr const char* kMemoryPrograms[] = {"brelt", "twinox", "clavo"};

// The generate form of the memory programs; values[k] is written for address k.
std::string MemoryHandOff(const std::string& name, const std::string& width, const std::string& depth,
                          const std::string& addressWidth, const std::array<std::string, 256>& values) {
  // Width, depth and address width go in as the text given, so a data width typed as "012" comes
  // back as "012". Every line ends in CR LF.
  std::string bytes = "Component_name=" + name + "\r\nWidth=" + width + "\r\nDepth=" + depth +
                      "\r\nAddressWidth=" + addressWidth + "\r\nCreate_RLOCS_for_TBUFs=FALSE\r\n";
  // One IntMemData line for each of the 256 entries, whatever the depth. A depth of 16 still lists
  // IntMemData0 to IntMemData255.
  for (std::size_t k = 0; k < values.size(); ++k) bytes += "IntMemData" + std::to_string(k) + "=" + values[k] + "\r\n";
  // Five header lines, 256 value lines and this closing line make the 262 lines that the hand-off
  // file holds.
  return bytes + "HuSet=" + name + "\r\n";
}

// Every address holds fill, except the first ones, which hold first.
std::array<std::string, 256> Values(const std::vector<std::string>& first, const std::string& fill = "0") {
  // Starts as 256 empty strings, which fill then overwrites.
  std::array<std::string, 256> values;
  values.fill(fill);
  // first must hold at most 256 entries. Values({"255", "1", "128", "127"}, "10") puts those four
  // at addresses 0 to 3 and "10" at addresses 4 to 255.
  std::copy(first.begin(), first.end(), values.begin());
  return values;
}

// The line end follows every line, the last one included, so a file written with "\r" holds bare
// CRs only.
std::string Joined(const std::vector<std::string>& lines, const std::string& lineEnd) {
  std::string bytes;
  for (const auto& line : lines) bytes += line + lineEnd;
  return bytes;
}

// One message box as --json prints it, a single line holding its title and text.
QJsonObject Box(const QString& title, const QString& text) {
  return {{"title", title}, {"text", text}};
}
// The result line that ends a run that generated nothing.
const QJsonObject kRefused{{"result", "refused"}};
// The result line that ends a run that wrote the component.
const QJsonObject kGenerated{{"result", "generated"}};

// Each test gets a fresh temporary folder. The same folder holds the coefficient files the test
// writes and is the target folder given as the programs' last argument.
class MemoryBatch : public ::testing::Test {
 protected:
  QString Folder() const { return folder.path(); }
  // Reads whatever the last run wrote into the shared folder, so each test calls it only after the
  // run it checks.
  std::string HandOff() const { return ReadFile(folder.filePath("coreargs.dat").toStdString()); }
  // A coefficient file in the test's folder, lines ended by CR LF unless told otherwise.
  QString Coe(const std::string& name, const std::vector<std::string>& lines, const std::string& lineEnd = "\r\n") {
    // Returns an absolute path inside the test's folder, which is also the path the programs echo
    // back in their messages.
    const QString path = folder.filePath(QString::fromStdString(name));
    testsupport::WriteFile(path.toStdString(), Joined(lines, lineEnd));
    return path;
  }

  QTemporaryDir folder;
};

// No --coe is given at all, so the result rests only on the program.
TEST_F(MemoryBatch, WithoutAFileTheRamsWriteZerosAndTheRomRefuses) {
  for (const std::string program : kMemoryPrograms) {
    SCOPED_TRACE(program);
    // Each program gets its own target, because the fixture's folder is shared by all loop
    // iterations.
    QTemporaryDir target;
    const auto result = RunProgram(program, {"--batch", "--json", "--name", "m_1", "--address-width", "6", "--depth",
                                             "48", "--data-width", "012", target.path()});
    const std::string handOff = ReadFile(target.filePath("coreargs.dat").toStdString());
    if (program == "brelt") {
      EXPECT_EQ(result.status, 1);
      EXPECT_EQ(JsonLines(result.out),
                (std::vector<QJsonObject>{
                    Box("Error: Registered ROM", "no initialization values read from a .coe file"), kRefused}));
      // A refusal still leaves a hand-off file, holding only the cancel line.
      EXPECT_EQ(handOff, "CANCELLED=1\r\n");
    } else {
      EXPECT_EQ(result.status, 0) << result.err;
      EXPECT_EQ(JsonLines(result.out), std::vector<QJsonObject>{kGenerated});
      // Values({}) leaves all 256 entries at the fill "0".
      EXPECT_EQ(handOff, MemoryHandOff("m_1", "012", "48", "6", Values({})));
    }
  }
}

TEST_F(MemoryBatch, HexadecimalValuesArriveAsUnsignedDecimalWhateverTheLineEnds) {
  // "80," ends in a comma and is followed by "  7F" on the next line, so the list carries over and
  // four values arrive: 255, 1, 128 and 127.
  const std::vector<std::string> lines = {"; sixteen bytes", "COMPNAME = Rom16", "ADDRESSWIDTH = 4",  "DATAWIDTH = 8",
                                          "RADIX = 16",      "DEFAULT = 0a",     "DATA = ff, 1, 80,", "  7F"};
  // Both "\n" and "\r" are one byte long, so the trace tells only CR LF apart from the other two.
  for (const std::string lineEnd : {"\r\n", "\n", "\r"}) {
    for (const std::string program : kMemoryPrograms) {
      SCOPED_TRACE(program + " with line ends of " + std::to_string(lineEnd.size()) + " bytes");
      // rom.coe is rewritten and coreargs.dat overwritten on each pass, so HandOff reads this
      // pass's output.
      const QString coe = Coe("rom.coe", lines, lineEnd);
      const auto result = RunProgram(program, {"--batch", "--coe", coe, Folder()});
      EXPECT_EQ(result.status, 0) << result.err;
      // ADDRESSWIDTH 4 gives depth 16, COMPNAME gives the name because no --name is passed, and
      // DEFAULT "0a" becomes "10" at addresses 4 to 255.
      EXPECT_EQ(HandOff(), MemoryHandOff("Rom16", "8", "16", "4", Values({"255", "1", "128", "127"}, "10")));
    }
  }
}

TEST_F(MemoryBatch, SignedDecimalValuesKeepTheirSign) {
  const QString coe =
      Coe("signed.coe", {"RADIX = 10", "DATAWIDTH = 8", "DEFAULT = -1", "DATA = -5, 127, -128, 0, 007"});
  const auto result = RunProgram("clavo", {"--batch", "--name", "s", "--coe", coe, Folder()});
  EXPECT_EQ(result.status, 0) << result.err;
  // No address width in the file: the dialog's 5 bits, depth 32. Values are
  // kept without their leading zeros.
  EXPECT_EQ(HandOff(), MemoryHandOff("s", "8", "32", "5", Values({"-5", "127", "-128", "0", "7"}, "-1")));
}

TEST_F(MemoryBatch, AValueTooWideAboveTheDepthIsWrittenEmpty) {
  // Address 16 holds 9 bits; once the depth is 16 and the data 8 bits wide it
  // lies above the depth, passes the check, and has no 8-bit value.
  std::vector<std::string> data(16, "1");
  // The seventeenth value, so it lands at address 16.
  data.push_back("1FF");
  std::string dataLine = "DATA =";
  for (const auto& value : data) dataLine += " " + value;
  const QString coe = Coe("wide.coe", {"ADDRESSWIDTH = 5", "DATAWIDTH = 16", "RADIX = 16", "DEFAULT = 0", dataLine});
  // The --address-width and --data-width given after --coe replace the file's 5 and 16.
  const auto result = RunProgram(
      "twinox", {"--batch", "--name", "w", "--coe", coe, "--address-width", "4", "--data-width", "8", Folder()});
  EXPECT_EQ(result.status, 0) << result.err;
  std::vector<std::string> expected(16, "1");
  // Address 16 comes out empty. Values fills addresses 17 to 255 with "0", which also matches the
  // file's DEFAULT.
  expected.push_back("");
  EXPECT_EQ(HandOff(), MemoryHandOff("w", "8", "16", "4", Values(expected)));
}

TEST_F(MemoryBatch, AFileNotLoadedShowsEveryBoxAndNothingIsGenerated) {
  const QString rejected = Coe("rejected.coe", {"; no equals sign below", "RADIX 16", "DATA = 1"});
  // A folder named like a coefficient file is expected to give the same "does not exist" box as a
  // missing file.
  std::filesystem::create_directory(folder.filePath("folder.coe").toStdString());
  struct Case {
    QString coe;
    std::vector<QJsonObject> boxes;
  };
  const auto missing = folder.filePath("missing.coe");
  const Case cases[] = {
      {missing, {Box("twinox", "File \"" + missing + "\" does not exist")}},
      {folder.filePath("folder.coe"), {Box("twinox", "File \"" + folder.filePath("folder.coe") + "\" does not exist")}},
      {rejected,
       {Box("twinox", "error on line 2 of file " + rejected + "\n\"RADIX 16\""),
        Box("twinox", "Too few initialization values specified (or default value omitted) - 32 required")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.coe.toStdString());
    const auto result = RunProgram("twinox", {"--batch", "--json", "--name", "ok", "--coe", c.coe, Folder()});
    EXPECT_EQ(result.status, 1);
    auto expected = c.boxes;
    // The boxes come first, and the refusal is always the last line.
    expected.push_back(kRefused);
    EXPECT_EQ(JsonLines(result.out), expected);
    // The reason for the refusal goes to standard error even with --json.
    EXPECT_NE(result.err.find("not generated: a coefficient file was not loaded"), std::string::npos) << result.err;
    EXPECT_EQ(HandOff(), "CANCELLED=1\r\n");
  }
}

TEST_F(MemoryBatch, ShowInitValuesWritesEachPageAsABox) {
  // Address width 6 gives 64 addresses. A 4-bit data width holds at most 15, so 16 is too wide and
  // should be starred.
  const QString coe = Coe("sixtyfour.coe", {"ADDRESSWIDTH = 6", "DATAWIDTH = 4", "RADIX = 10", "SIGNED = FALSE",
                                            "DEFAULT = 3", "DATA = 15 16"});
  const auto result =
      RunProgram("clavo", {"--batch", "--json", "--coe", coe, "--show-init-values", "--cancel", Folder()});
  ASSERT_EQ(result.status, 0) << result.err;
  const auto lines = JsonLines(result.out);
  // Two pages of the listing and then the result line that --cancel leaves.
  ASSERT_EQ(lines.size(), 3u) << result.out;
  const QString header = "all initialization values shown are UNSIGNED DECIMAL\n\n";
  const QString footnote = "\n(* indicates coefficients that are too wide for the current data width)";
  const QString first = lines[0]["text"].toString();
  EXPECT_EQ(lines[0]["title"].toString(), "clavo");
  // The listing counts from 1, so Addr#1 is address 0. Four values go on each tab-separated line.
  EXPECT_TRUE(first.startsWith(header + "Addr#1 = 15\tAddr#2 = 16 *\tAddr#3 = 3\tAddr#4 = 3\n")) << first.toStdString();
  // The first page holds 48 addresses, 12 lines of four, and ends with the footnote.
  EXPECT_TRUE(first.endsWith("Addr#48 = 3\n" + footnote)) << first.toStdString();
  // The second page holds the remaining 16 addresses, 49 to 64, with the same header and footnote.
  EXPECT_EQ(lines[1], Box("clavo", header +
                                       "Addr#49 = 3\tAddr#50 = 3\tAddr#51 = 3\tAddr#52 = 3\n"
                                       "Addr#53 = 3\tAddr#54 = 3\tAddr#55 = 3\tAddr#56 = 3\n"
                                       "Addr#57 = 3\tAddr#58 = 3\tAddr#59 = 3\tAddr#60 = 3\n"
                                       "Addr#61 = 3\tAddr#62 = 3\tAddr#63 = 3\tAddr#64 = 3\n" +
                                       footnote));
  // Cancel ends the run with status 0, unlike a refusal.
  EXPECT_EQ(lines[2], QJsonObject({{"result", "cancelled"}}));
}

TEST_F(MemoryBatch, ShowInitValuesBeforeALoadIsRefusedAsADisabledButton) {
  // No file is loaded before --show-init-values, so its button is still disabled.
  const auto result = RunProgram("twinox", {"--batch", "--json", "--show-init-values", "--cancel", Folder()});
  // Pressing a disabled button is only reported on standard error. The run goes on and cancels
  // with status 0.
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(JsonLines(result.out), std::vector<QJsonObject>{QJsonObject({{"result", "cancelled"}})});
  EXPECT_NE(result.err.find("--show-init-values: the button is disabled"), std::string::npos) << result.err;
}

TEST_F(MemoryBatch, StateShowsTheRecordBeforeAndAfterALoad) {
  const QString coe = Coe("hex.coe", {"RADIX = 16", "DEFAULT = 1", "DATA = a"});
  // --state appears twice, once before and once after --coe, and each prints one state line.
  const auto result = RunProgram("brelt", {"--batch", "--json", "--address-width", "7", "--depth", "96", "--state",
                                           "--coe", coe, "--state", "--cancel", Folder()});
  ASSERT_EQ(result.status, 0) << result.err;
  const auto lines = JsonLines(result.out);
  ASSERT_EQ(lines.size(), 3u) << result.out;

  const QJsonObject before = lines[0]["state"].toObject();
  EXPECT_EQ(before["AddressWidth"].toString(), "7");
  EXPECT_EQ(before["Depth"].toString(), "96");
  EXPECT_EQ(before["ReservedName"].toString(), "BRELT");
  // Before any load, all 256 entries hold "0", not just the 96 of the depth.
  EXPECT_EQ(before["InitValues"].toArray(), QJsonArray::fromStringList(QStringList(256, "0")));
  EXPECT_EQ(before["InitValueMarks"].toArray().size(), 256);
  EXPECT_EQ(before["HexMaxValue"].toArray().size(), 31);  // data widths 2 to 32
  // 3 is the largest value 2 bits hold, 2^2 - 1.
  EXPECT_EQ(before["HexMaxValue"].toArray().first().toString(), "3");
  // For 32 bits the largest unsigned value, 4294967295, has 10 digits.
  EXPECT_EQ(before["UnsignedMaxDigits"].toArray().last().toInt(), 10);
  // Before a load no radix or sign is known, so both fields are null and not false.
  EXPECT_TRUE(before["RadixIsHex"].isNull());
  EXPECT_TRUE(before["ValuesSigned"].isNull());
  EXPECT_FALSE(before["InitValuesLoaded"].toBool());
  const QJsonObject controls = lines[0]["controls"].toObject();
  // For address width 7 the depth list runs from 80 to 128 in steps of 16.
  EXPECT_EQ(controls["CboDepth"]["items"].toArray(), QJsonArray({"80", "96", "112", "128"}));
  EXPECT_EQ(controls["CboDepth"]["text"].toString(), "96");
  EXPECT_EQ(controls["CmdShowInitValues"].toObject(), QJsonObject({{"enabled", false}}));
  EXPECT_EQ(controls["LblFilename"]["caption"].toString(), "no init values read");

  // The file gives no address width: its depth is the dialog's 96.
  const QJsonObject after = lines[1]["state"].toObject();
  EXPECT_EQ(after["RadixIsHex"], QJsonValue(true));
  EXPECT_TRUE(after["InitValuesLoaded"].toBool());
  EXPECT_EQ(after["CoeFileName"].toString(), coe);
  // The hex value "a" is stored as "A". The default 1 reaches entry 255, past the depth of 96.
  EXPECT_EQ(after["InitValues"].toArray().at(0).toString(), "A");
  EXPECT_EQ(after["InitValues"].toArray().at(255).toString(), "1");
  EXPECT_EQ(lines[1]["controls"]["CmdShowInitValues"].toObject(), QJsonObject({{"enabled", true}}));
  EXPECT_TRUE(lines[1]["controls"]["LblFilename"]["caption"].toString().endsWith("/hex.coe"));
}

TEST_F(MemoryBatch, AnIllegalAddressWidthLeavesNoDepthAndIsReported) {
  const auto result =
      RunProgram("clavo", {"--batch", "--json", "--name", "r", "--address-width", "9", "--state", Folder()});
  EXPECT_EQ(result.status, 1);
  const auto lines = JsonLines(result.out);
  ASSERT_EQ(lines.size(), 3u) << result.out;
  // An illegal address width leaves "---" in place of a depth, and as the only list entry.
  EXPECT_EQ(lines[0]["state"]["Depth"].toString(), "---");
  EXPECT_EQ(lines[0]["controls"]["CboDepth"]["items"].toArray(), QJsonArray({"---"}));
  EXPECT_EQ(lines[0]["controls"]["CboAddressWidth"]["foreColor"].toInt(), 255);
  // One box names both faults: the illegal address width and the errors in the initialization
  // values.
  EXPECT_EQ(lines[1], Box("Error: Synchronous RAM",
                          "illegal address width specified\n (range is 4 through 8 bits)\nand errors in "
                          "initialization values"));
  EXPECT_EQ(lines[2], kRefused);
}

TEST_F(MemoryBatch, ADepthOutsideTheListIsAUsageErrorNamingTheEntries) {
  // Width 6 allows only depths 48 and 64, so asking for 32 is a usage error with status 2.
  const auto result = RunProgram("twinox", {"--batch", "--address-width", "6", "--depth", "32", Folder()});
  EXPECT_EQ(result.status, 2);
  EXPECT_NE(result.err.find("the entries are: 48, 64"), std::string::npos) << result.err;
}

// The depth is judged against the list that the actions before it leave,
// a loaded file's address width included, before start-up writes anything.
TEST_F(MemoryBatch, ADepthIsJudgedAfterTheActionsBeforeItAndAUsageErrorWritesNothing) {
  const QString coe =
      Coe("rom64.coe", {"ADDRESSWIDTH = 6;", "DEPTH = 64;", "RADIX = 16;", "DEFAULT = 0;", "DATA = 1;"});
  // A usage error must leave this earlier hand-off file as it was.
  const std::string previous = "Component_name=old\r\n";
  struct Case {
    QStringList actions;
    int status;
  };
  // The first case is accepted because the file sets width 6, whose list holds 48. The second ends
  // at width 5, whose list holds 32. The third judges 48 under the default width 5, and the fourth
  // after width 5 replaces the file's 6, so both are usage errors.
  const Case cases[] = {
      {{"--coe", coe, "--depth", "48"}, 0},
      {{"--load", coe, "--depth", "64", "--address-width", "5", "--depth", "32"}, 0},
      {{"--depth", "48", "--coe", coe}, 2},
      {{"--coe", coe, "--address-width", "5", "--depth", "48"}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.actions.join(' ').toStdString());
    // The earlier hand-off file is rewritten before each case, so a failed case cannot hide behind
    // the one before.
    testsupport::WriteFile(folder.filePath("coreargs.dat").toStdString(), previous);
    const auto result =
        RunProgram("clavo", QStringList{"--batch", "--name", "ram"} + c.actions + QStringList{Folder()});
    EXPECT_EQ(result.status, c.status) << result.err;
    if (c.status == 2) {
      // rfind with position 0 returning 0 checks that the message starts with this text.
      EXPECT_EQ(result.err.rfind("clavo: --depth 48 is not an entry of the list; the entries are: ", 0), 0u);
      EXPECT_EQ(HandOff(), previous);
    } else {
      EXPECT_EQ(HandOff().rfind("Component_name=ram\r\n", 0), 0u);
    }
  }
}

// An empty path is a file dialog that returned nothing: the load ends and
// nothing changes.
TEST_F(MemoryBatch, AnEmptyCoePathChangesNothing) {
  for (const std::string program : kMemoryPrograms) {
    SCOPED_TRACE(program);
    // An empty --coe argument stands for a file dialog that returned nothing.
    const auto result = RunProgram(program, {"--batch", "--json", "--coe", "", "--state", "--cancel", Folder()});
    EXPECT_FALSE(result.crashed);
    EXPECT_EQ(result.status, 0) << result.err;
    const auto lines = JsonLines(result.out);
    // The run prints the state and the cancel line only, with no box.
    ASSERT_EQ(lines.size(), 2u) << result.out;
    EXPECT_EQ(lines[0]["state"]["CoeFileName"].toString(), "");
    EXPECT_FALSE(lines[0]["state"]["InitValuesLoaded"].toBool());
    EXPECT_EQ(lines[1], QJsonObject({{"result", "cancelled"}}));
  }
}

TEST_F(MemoryBatch, ARelativeCoePathInARemovedWorkingFolderIsAFileThatDoesNotExist) {
  // The relative path is to be looked up in a working folder that no longer exists. This is
  // expected to read as a missing file, with no crash.
  const auto result = testsupport::RunProgramBytes(
      "clavo", {"--batch", "--json", "--coe", "values.coe", "--name", "c", Folder().toStdString()},
      {.removedWorkingFolder = folder.filePath("gone").toStdString()});
  EXPECT_FALSE(result.crashed);
  EXPECT_EQ(result.status, 1) << result.err;
  EXPECT_EQ(JsonLines(result.out),
            (std::vector<QJsonObject>{Box("clavo", "File \"values.coe\" does not exist"), kRefused}));
  EXPECT_EQ(HandOff(), "CANCELLED=1\r\n");
}

// A file not loaded ends the run refused, whether Cancel was asked for or not,
// and wherever --cancel stands.
TEST_F(MemoryBatch, AFileNotLoadedEndsRefusedWithOrWithoutCancel) {
  const QString missing = folder.filePath("missing.coe");
  // --cancel comes after the load, before it, or not at all, and each order must end refused.
  const QStringList orders[] = {
      {"--coe", missing, "--cancel"},
      {"--cancel", "--coe", missing},
      {"--coe", missing},
  };
  for (const QStringList& order : orders) {
    SCOPED_TRACE(order.join(' ').toStdString());
    const auto result =
        RunProgram("twinox", QStringList{"--batch", "--json", "--name", "t"} + order + QStringList{Folder()});
    EXPECT_EQ(result.status, 1);
    // Only the last line is checked, because the boxes before it are the same in every order.
    EXPECT_EQ(JsonLines(result.out).back(), kRefused);
    // With --json the boxes go to standard output, so standard error holds only this one line.
    EXPECT_EQ(result.err, "twinox: not generated: a coefficient file was not loaded\n");
    EXPECT_EQ(HandOff(), "CANCELLED=1\r\n");
  }
}

TEST_F(MemoryBatch, ActionsAfterARejectedFileStillRunAndTheStateShowsIt) {
  const QString good = Coe("good.coe", {"RADIX = 16", "DEFAULT = 1", "DATA = a"});
  const QString bad = Coe("bad.coe", {"RADIX 16", "DATA = 1"});
  // The good file loads first, then the bad one is rejected, and --name and --state still run
  // after it.
  const auto result =
      RunProgram("brelt", {"--batch", "--json", "--coe", good, "--coe", bad, "--name", "x", "--state", Folder()});
  EXPECT_EQ(result.status, 1);
  const auto lines = JsonLines(result.out);
  ASSERT_EQ(lines.size(), 4u) << result.out;  // two boxes for the rejected file, the state, the result
  const QJsonObject state = lines[2]["state"].toObject();
  // The name set after the rejected file still takes effect.
  EXPECT_EQ(state["ComponentName"].toString(), "x");
  // The file name shown is the rejected one, while the values below come from the good one.
  EXPECT_EQ(state["CoeFileName"].toString(), bad);
  // The values of the good file stay loaded.
  EXPECT_EQ(state["InitValues"].toArray().at(0).toString(), "A");
  EXPECT_EQ(lines[3], kRefused);
  // Because a file was rejected, nothing is generated even though a later action succeeded.
  EXPECT_EQ(HandOff(), "CANCELLED=1\r\n");
}

TEST_F(MemoryBatch, ARelativeCoePathIsTakenFromTheWorkingFolderAndShownAbsolute) {
  std::filesystem::create_directory(folder.filePath("work").toStdString());
  const QString rejected = folder.filePath("work/rejected.coe");
  testsupport::WriteFile(rejected.toStdString(), "RADIX 16\r\nDATA = 1\r\n");
  QTemporaryDir target;
  // The program starts in the work folder, so "rejected.coe" is looked up there.
  const auto result = testsupport::RunProgramIn(
      folder.filePath("work"), "twinox", {"--batch", "--json", "--coe", "rejected.coe", "--state", target.path()});
  EXPECT_EQ(result.status, 1);
  const auto lines = JsonLines(result.out);
  ASSERT_EQ(lines.size(), 4u) << result.out;
  // The box shows the absolute path, not the relative one given. RADIX is the file's first line.
  EXPECT_EQ(lines[0], Box("twinox", "error on line 1 of file " + rejected + "\n\"RADIX 16\""));
  EXPECT_EQ(lines[2]["state"]["CoeFileName"].toString(), rejected);
}

// Whatever bytes a message quotes from a file, every line --json prints is
// UTF-8 JSON; bytes that are not well-formed UTF-8 arrive as characters of the
// same code.
TEST_F(MemoryBatch, JsonLinesStayUtf8WhateverTheFileHolds) {
  const std::string malformed[] = {"\xf4\x90\x80\x80", "\xe0\x80\x80", "\xed\xa0\x80"};
  for (const std::string& bytes : malformed) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    const QString coe = Coe("bytes.coe", {"RADIX " + bytes, "DATA = 1"});
    const auto result = RunProgram("twinox", {"--batch", "--json", "--coe", coe, Folder()});
    EXPECT_EQ(result.status, 1);
    const auto lines = JsonLines(result.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0]["text"].toString(),
              "error on line 1 of file " + coe + "\n\"RADIX " + QString::fromLatin1(bytes.c_str()) + "\"");
  }
}

// In text the boxes keep their own line breaks, but a file's bytes and a
// path's cannot drive the terminal: each control character comes out as \xHH.
TEST_F(MemoryBatch, ControlCharactersInMessageBoxesOnStandardErrorAreEscaped) {
  // COMPNAME carries an ESC byte. That makes both the component-name error and, with only one
  // value, the too-few-values box.
  const std::string coe = Coe("esc.coe", {"COMPNAME = a\x1B[2Jb;", "DATA = 1;"}).toStdString();
  // A missing path with ESC and BEL bytes in it, given as a second --coe after the rejected one.
  const std::string missing = Folder().toStdString() + "/gone\x1B]0;x\x07.coe";
  const auto result =
      testsupport::RunProgramBytes("brelt", {"--batch", "--coe", coe, "--coe", missing, Folder().toStdString()});
  EXPECT_EQ(result.status, 1);
  // On standard error each box prints as its title, its text and a blank line. The box's own line
  // breaks stay, while ESC and BEL come out as \x1B and \x07.
  EXPECT_EQ(result.err,
            "brelt\nerror on line 1 of file " + coe +
                "\nillegal component name \"a\\x1B[2Jb\" specified\n\n"
                "brelt\nToo few initialization values specified (or default value omitted) - 32 required\n\n"
                "brelt\nFile \"" +
                Folder().toStdString() +
                "/gone\\x1B]0;x\\x07.coe\" does not exist\n\n"
                "brelt: not generated: a coefficient file was not loaded\n");
}

}  // namespace

// Memory initialization files and memory text, given with --load or --coe:
// the reader follows the extension, in any letter case.
TEST_F(MemoryBatch, MifAndMemFilesGenerateLikeCoefficientFiles) {
  struct Case {
    std::string program;
    std::string fileName;
    std::string bytes;
    QStringList actions;  // before the load
    QString loadOption;
    std::string expected;
  };
  // Four "4095", the largest 12-bit value, for [0..3], and "7" at 63, which is 3F in hex. Every
  // other address stays "0".
  std::array<std::string, 256> unsignedTable = Values({"4095", "4095", "4095", "4095"});
  unsignedTable[63] = "7";
  // The extensions are written .mif, .MIF and .Mem, and the loads use both --load and --coe.
  const Case cases[] = {
      {"clavo",
       "table.mif",
       "WIDTH = 12;\r\nDEPTH = 64;\r\nDATA_RADIX = UNS;\r\nCONTENT BEGIN\r\n  [0..3] : 4095;\r\n  3F : "
       "0007;\r\nEND;\r\n",
       {"--name", "m"},
       "--load",
       MemoryHandOff("m", "12", "64", "6", unsignedTable)},
      {"brelt",
       "signed.MIF",
       "width=8; depth=16; data_radix=dec; content begin 0 : -5 3 -128; end;",
       {"--name", "s"},
       "--coe",
       MemoryHandOff("s", "8", "16", "4", Values({"-5", "3", "-128"}))},
      {"twinox",
       "words.Mem",
       "// from address 2\n@2 ff 7fff\n",
       {"--name", "w", "--address-width", "4", "--data-width", "16"},
       "--load",
       MemoryHandOff("w", "16", "16", "4", Values({"0", "0", "255", "32767"}))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fileName);
    const QString path = folder.filePath(QString::fromStdString(c.fileName));
    testsupport::WriteFile(path.toStdString(), c.bytes);
    const auto result =
        RunProgram(c.program, QStringList{"--batch"} + c.actions + QStringList{c.loadOption, path, Folder()});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(HandOff(), c.expected);
  }
}

TEST_F(MemoryBatch, ARefusedMifOrMemFileShowsItsMessageAndEndsWithStatusOne) {
  struct Case {
    std::string fileName;
    std::string bytes;
    QString message;
  };
  const Case cases[] = {
      {"bad.mif", "WIDTH = 8;\nDEPTH = 32;\nCONTENT BEGIN\n  0 : 1;\n  0 : 2 :;\nEND;\n",
       "error on line 5 of file %1\nunexpected \":\" (expected a value or \";\")"},
      {"bad.mem", "1 2 3\n@20 4\n",
       "error on line 2 of file %1\naddress \"@20\" is beyond the last address 1F (depth 32)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fileName);
    const QString path = folder.filePath(QString::fromStdString(c.fileName));
    testsupport::WriteFile(path.toStdString(), c.bytes);
    const auto result = RunProgram("twinox", {"--batch", "--json", "--name", "t", "--load", path, Folder()});
    EXPECT_EQ(result.status, 1);
    // %1 in each expected message is filled with the file's absolute path.
    EXPECT_EQ(JsonLines(result.out), (std::vector<QJsonObject>{Box("twinox", c.message.arg(path)), kRefused}));
    EXPECT_EQ(result.err, "twinox: not generated: a coefficient file was not loaded\n");
    EXPECT_EQ(HandOff(), "CANCELLED=1\r\n");
  }
}
