// Memory initialization files and memory text through "Load Init Values...":
// the reader is chosen by the extension, and a loaded file works in the
// dialog as a coefficient file does.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frontend/batch/json_writer.h"
#include "initvalues/file_label.h"
#include "tests/memdialog/started_dialog.h"
#include "tests/support/temp_folder.h"

namespace {

using memtest::StartedDialog;

// Same fixture as the coefficient tests, except that Fixture takes raw bytes so each test chooses
// its own line ends.
class LoadMemoryFiles : public ::testing::Test {
 protected:
  std::string Fixture(const std::string& name, const std::string& bytes) { return folder_.Write(name, bytes); }

  void LoadThroughTheButton(const std::string& path) {
    d.platform.fileDialogAnswers.push_back(path);
    d.form().CmdLoadInitValues.click();
  }

  std::string Snapshot() {
    return batch::ToJson(d.dialog.StateSnapshot()) + batch::ToJson(toolkit::SnapshotOfControls(d.form()));
  }

  // Copies the first count slots so that a whole range compares in one expectation. The cast is
  // there because iterator arithmetic takes a signed offset.
  std::vector<std::string> Slots(std::size_t count) {
    return {d.state().InitValues.begin(), d.state().InitValues.begin() + static_cast<long>(count)};
  }

  StartedDialog d;
  const testsupport::TempFolder folder_;
};

// 48 words of 8 bits in binary; address 3 holds 9 bits.
const std::string kBinaryMif =
    "-- a table of 48 words\r\n"
    "WIDTH = 8;\r\n"
    "DEPTH = 48;\r\n"
    "ADDRESS_RADIX = UNS;\r\n"
    "DATA_RADIX = BIN;\r\n"
    "CONTENT BEGIN\r\n"
    "  0 : 11111111;\r\n"
    "  [1..2] : 101;\r\n"
    "  3 : 111111111;\r\n"
    "END;\r\n";

// Width 8 and depth 48 give address width 6, because 2^6 = 64 is the first power of two not below
// 48. The binary data reads as FF, then 5 for addresses 1 and 2 through the range, then 1FF. 1FF
// needs 9 bits, so slot 3 is marked and the frame turns red.
TEST_F(LoadMemoryFiles, AMifFileSetsWidthsDepthValuesMarksAndLabelAndGenerates) {
  const auto path = Fixture("table.mif", kBinaryMif);
  LoadThroughTheButton(path);
  ASSERT_TRUE(d.platform.boxes.empty()) << d.platform.boxes[0].text;
  const auto& state = d.state();
  const auto& form = d.form();
  EXPECT_EQ(state.CoeFileName, path);
  EXPECT_EQ(form.TxtComponentName.text(), "");  // the file names no component
  EXPECT_EQ(state.FileComponentName, "");
  EXPECT_EQ(state.AddressWidth, "6");
  EXPECT_EQ(state.Depth, "48");
  EXPECT_EQ(state.DataWidth, "8");
  // The File* fields keep what the file stated; a later change to a field is compared against
  // them.
  EXPECT_EQ(state.FileAddressWidth, "6");
  EXPECT_EQ(state.FileDepth, "48");
  EXPECT_EQ(state.FileDataWidth, "8");
  // The stored radix is hexadecimal even though the file gives its data in binary.
  EXPECT_EQ(state.RadixIsHex, true);
  EXPECT_EQ(Slots(5), (std::vector<std::string>{"FF", "5", "5", "1FF", "0"}));
  EXPECT_EQ(state.InitValueMarks[3], " *");
  EXPECT_EQ(state.InitValueMarks[0], "");
  EXPECT_EQ(form.FrameWarning.backColor(), toolkit::kRed);
  EXPECT_EQ(form.LblFilename.caption(), initvalues::ShortenedForLabel(path));
  EXPECT_TRUE(form.CmdShowInitValues.enabled());

  // The listing shows the values with their marks.
  d.form().CmdShowInitValues.click();
  ASSERT_EQ(d.platform.boxes.size(), 1u);
  EXPECT_EQ(d.platform.boxes[0].text.rfind("all initialization values shown are HEXADECIMAL\n\n"
                                           "Addr#1 = FF\tAddr#2 = 5\tAddr#3 = 5\tAddr#4 = 1FF *\n",
                                           0),
            0u)
      << d.platform.boxes[0].text;

  // A field that no longer matches the file turns the label to "Modified ..."; a wider data width clears the mark.
  d.Retype(d.form().CboDataWidth, "9");
  // Width 9 no longer matches the file's width 8, so the label reads "Modified" in red. 1FF (511)
  // fits 9 bits, so the mark and the red frame go.
  EXPECT_EQ(form.LblFilename.caption(), initvalues::ShortenedForLabel("Modified " + path));
  EXPECT_EQ(form.LblFilename.foreColor(), toolkit::kRed);
  EXPECT_EQ(state.InitValueMarks[3], "");
  EXPECT_NE(form.FrameWarning.backColor(), toolkit::kRed);

  d.form().TxtComponentName.setText("tbl");
  d.form().CmdGenerate.click();
  EXPECT_EQ(d.platform.ended, toolkit::ExitStatus::Done);
  const auto& written = d.platform.files[memtest::kHandOff];
  // The hand-off file begins with the name, width, depth and address width in that order, and
  // lists values in decimal, so 1FF is written as 511.
  EXPECT_EQ(written.rfind("Component_name=tbl\r\nWidth=9\r\nDepth=48\r\nAddressWidth=6\r\n", 0), 0u) << written;
  EXPECT_NE(
      written.find("\r\nIntMemData0=255\r\nIntMemData1=5\r\nIntMemData2=5\r\nIntMemData3=511\r\nIntMemData4=0\r\n"),
      std::string::npos);
}

TEST_F(LoadMemoryFiles, AMemFileKeepsTheDialogsWidthsAndDepth) {
  // The dialog is set to address width 6, depth 64 and data width 12 first, because a .mem file
  // states none of these.
  d.Retype(d.form().CboAddressWidth, "6");
  d.form().CboDepth.pick(1);  // 64
  d.Retype(d.form().CboDataWidth, "12");
  // "@10" is hexadecimal, so the words ABC, 1 and fffF go to slots 16, 17 and 18. The block
  // comment spans a line end between ABC and 1.
  const auto path = Fixture("words.mem", "// three words from address 16\n@10 ABC /* a block\ncomment */ 1\nfffF\n");
  LoadThroughTheButton(path);
  ASSERT_TRUE(d.platform.boxes.empty()) << d.platform.boxes[0].text;
  const auto& state = d.state();
  EXPECT_EQ(state.AddressWidth, "6");
  EXPECT_EQ(state.Depth, "64");
  EXPECT_EQ(state.DataWidth, "12");
  EXPECT_EQ(state.FileAddressWidth, "");
  EXPECT_EQ(state.FileDepth, "");
  EXPECT_EQ(state.FileDataWidth, "");
  EXPECT_EQ(state.RadixIsHex, true);
  EXPECT_EQ(Slots(20), (std::vector<std::string>{"0", "0", "0", "0", "0", "0", "0",   "0", "0",    "0",
                                                 "0", "0", "0", "0", "0", "0", "ABC", "1", "FFFF", "0"}));
  // FFFF needs 16 bits against a width of 12, so slot 18 is marked.
  EXPECT_EQ(state.InitValueMarks[18], " *");
  EXPECT_EQ(d.form().FrameWarning.backColor(), toolkit::kRed);

  // The file states no field, so no field change makes the label "Modified".
  d.Retype(d.form().CboDataWidth, "16");
  EXPECT_EQ(d.form().LblFilename.caption(), initvalues::ShortenedForLabel(path));
  // Width 16 fits FFFF, so the mark clears.
  EXPECT_EQ(state.InitValueMarks[18], "");
}

// The extension is compared in any letter case. Only the last extension counts, so "h.mif.coe"
// goes to the coefficient reader. A bare name "mif" has no extension at all. A refused load leaves
// the fresh dialog's data width of 8.
TEST_F(LoadMemoryFiles, TheExtensionChoosesTheReaderInAnyLetterCase) {
  const std::string mif = "WIDTH = 4;\nDEPTH = 16;\nCONTENT BEGIN\n  0 : 7;\nEND;\n";
  const std::string mem = "7 8\n";
  struct Case {
    std::string name;
    std::string bytes;
    bool loaded;
    std::string dataWidth;  // after the load
  };
  const Case cases[] = {
      {"a.mif", mif, true, "4"},  {"b.MIF", mif, true, "4"}, {"c.Mif", mif, true, "4"},
      {"d.mem", mem, true, "8"},  {"e.MEM", mem, true, "8"}, {"f.coe", mif, false, "8"},
      {"g.txt", mem, false, "8"}, {"mif", mif, false, "8"},  {"h.mif.coe", mif, false, "8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh dialog per case, so a load in one case cannot feed the next.
    StartedDialog fresh;
    const auto path = Fixture(c.name, c.bytes);
    fresh.platform.fileDialogAnswers.push_back(path);
    fresh.form().CmdLoadInitValues.click();
    EXPECT_EQ(fresh.state().InitValuesLoaded, c.loaded);
    EXPECT_EQ(fresh.platform.boxes.empty(), c.loaded);
    EXPECT_EQ(fresh.state().DataWidth, c.dataWidth);
    if (c.loaded) {
      EXPECT_EQ(fresh.state().InitValues[0], "7");
    }
    // Any other extension goes to the coefficient-file reader, which finds no statement it knows.
    if (!c.loaded && !fresh.platform.boxes.empty()) {
      EXPECT_EQ(fresh.platform.boxes[0].text.rfind("error on line 1 of file " + path + "\n", 0), 0u)
          << fresh.platform.boxes[0].text;
    }
  }
}

// Firmware images are memfile's alone: the dialog neither offers them nor
// reads them as such, and a file named like one is a coefficient file.
TEST_F(LoadMemoryFiles, FirmwareImagesAreReadAsCoefficientFilesByName) {
  // A name ending in .hex or .SREC still goes to the coefficient reader: coefficient statements
  // load, and record-style contents are refused.
  const struct {
    std::string name;
    std::string bytes;
    bool loaded;
  } cases[] = {
      {"rom.hex", "RADIX = 16;\nDEFAULT = 0;\nDATA = 7;\n", true},
      {"rom.SREC", "RADIX = 16;\nDEFAULT = 0;\nDATA = 7;\n", true},
      {"rom.hex", ":0100000007F8\n:00000001FF\n", false},
      {"rom.s19", "S104000007F4\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name + ": " + c.bytes);
    StartedDialog fresh;
    fresh.platform.fileDialogAnswers.push_back(Fixture(c.name, c.bytes));
    fresh.form().CmdLoadInitValues.click();
    EXPECT_EQ(fresh.state().InitValuesLoaded, c.loaded);
    if (c.loaded) {
      EXPECT_EQ(fresh.state().InitValues[0], "7");
    }
    // No offered filter pattern mentions hex or bin.
    for (const auto& filter : fresh.platform.fileDialogsShown.at(0).filters) {
      EXPECT_EQ(filter.pattern.find("hex"), std::string::npos) << filter.description;
      EXPECT_EQ(filter.pattern.find("bin"), std::string::npos) << filter.description;
    }
  }
}

// Each refused file gives exactly one box: "error on line N of file <path>", a newline, then the
// reason. The chosen name still switches to the refused path. Examples: address 16 is past F at
// depth 16, and depth 40 is not a multiple of 16.
TEST_F(LoadMemoryFiles, ARefusedFileShowsOneBoxNamingTheLineAndChangesNothing) {
  const auto good = Fixture("good.mif", kBinaryMif);
  LoadThroughTheButton(good);
  ASSERT_TRUE(d.platform.boxes.empty());
  const auto before = Snapshot();
  struct Case {
    std::string name;
    std::string bytes;
    long line;
    std::string text;
  };
  const Case cases[] = {
      {"beyond.mif", "WIDTH = 8;\nDEPTH = 16;\nCONTENT BEGIN\n  16 : 1;\nEND;\n", 4,
       "address \"16\" is beyond the last address F (depth 16)"},
      {"entry.mif", "WIDTH = 8;\nDEPTH = 16;\nCONTENT BEGIN\n  0 : 1;\n  [0..1] 2;\nEND;\n", 5,
       "unexpected \"2\" (expected \":\")"},
      {"width.mif", "WIDTH = 32;\nDEPTH = 16;\nCONTENT BEGIN\nEND;\n", 1,
       "illegal width \"32\" specified (legal range is 2 through 31 bits)"},
      {"depth.mif", "WIDTH = 8;\nDEPTH = 40;\nCONTENT BEGIN\nEND;\n", 2,
       "illegal depth \"40\" specified (depth must be a multiple of 16 from 16 through 256)"},
      {"value.mem", "1 2\n3 G\n", 2, "illegal value \"G\" (must be hexadecimal)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing first leaves texts() holding only this load's box.
    d.platform.boxes.clear();
    const auto path = Fixture(c.name, c.bytes);
    LoadThroughTheButton(path);
    EXPECT_EQ(d.platform.texts(),
              std::vector<std::string>{"error on line " + std::to_string(c.line) + " of file " + path + "\n" + c.text});
    EXPECT_EQ(d.platform.boxes.at(0).title, "clavo");
    EXPECT_EQ(d.state().CoeFileName, path);
    // The good name is put back before each comparison, so only the remaining state is compared.
    d.state().CoeFileName = good;
    EXPECT_EQ(Snapshot(), before) << "only the chosen file's name changed";
  }
}

// A file's errors come in one box, at most 20 of them; a file that loads with
// warnings shows none.
TEST_F(LoadMemoryFiles, EveryErrorOfAFileComesInOneBoxAndWarningsInNone) {
  const auto good = Fixture("good.mif", kBinaryMif);
  LoadThroughTheButton(good);
  const auto before = Snapshot();
  std::string words;
  // Twenty-five bad words, one per line, so each error names its own line.
  for (int i = 1; i <= 25; ++i) words += "G" + std::to_string(i) + "\n";
  const auto path = Fixture("many.mem", words);
  LoadThroughTheButton(path);
  ASSERT_EQ(d.platform.boxes.size(), 1u);
  std::string expected;
  for (int i = 1; i <= 20; ++i) {
    expected += "error on line " + std::to_string(i) + " of file " + path + "\nillegal value \"G" + std::to_string(i) +
                "\" (must be hexadecimal)\n";
  }
  // Only the first 20 errors are listed, each followed by a newline, and the other 5 are counted
  // in a closing line.
  EXPECT_EQ(d.platform.boxes[0].text, expected + "... and 5 more");
  d.state().CoeFileName = good;
  EXPECT_EQ(Snapshot(), before) << "a refused file changes nothing";

  d.platform.boxes.clear();
  // Address 6 is given by both the range and a later entry. The later value F wins and no box is
  // shown.
  LoadThroughTheButton(Fixture("over.mif", "WIDTH = 8;\nDEPTH = 16;\nCONTENT BEGIN\n[0..F] : 3F;\n6 : F;\nEND;\n"));
  EXPECT_TRUE(d.platform.boxes.empty());
  EXPECT_EQ(Slots(8), (std::vector<std::string>{"3F", "3F", "3F", "3F", "3F", "3F", "F", "3F"}));
}

// The caption beside the file label names the format of the file loaded
// last; a file that is refused leaves it as it was.
TEST_F(LoadMemoryFiles, TheCaptionBesideTheFileLabelNamesTheFormatLoaded) {
  // A refused load keeps the caption of the previous load. A name without an extension and a file
  // using memory_initialization statements both count as coefficient files.
  const std::string coe = "RADIX = 16;\nDEFAULT = 0;\nDATA = 7;\n";
  struct Step {
    std::string name;
    std::string bytes;
    std::string caption;  // after the load
  };
  const Step steps[] = {
      {"a.MIF", "WIDTH = 8;\nDEPTH = 32;\nCONTENT BEGIN\nEND;\n", ".mif file"},
      {"refused.mem", "1 G\n", ".mif file"},
      {"b.mem", "7 8\n", ".mem file"},
      {"c.coe", coe, ".coe file"},
      {"d.mem", "7\n", ".mem file"},
      {"no-extension", coe, ".coe file"},
      {"d.mem", "7\n", ".mem file"},
      {"e.coe", "memory_initialization_radix = 16;\nmemory_initialization_vector = 7;\n", ".coe file"},
  };
  // Before any load the caption already reads ".coe file".
  EXPECT_EQ(d.form().LabelCoeFile.caption(), ".coe file");
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    LoadThroughTheButton(Fixture(step.name, step.bytes));
    EXPECT_EQ(d.form().LabelCoeFile.caption(), step.caption);
  }
}

}  // namespace
