/*
 * Tests FifoDialog against a RecordingPlatform whose written files, message boxes, beeps and exit
 * status the tests inspect. The fixture runs Form_Load first. Tests then drive controls by
 * keystrokes, set text, picks, selections and clicks, and read back the model's state, field
 * colours and invalid flags. They also check the hand-off file and the JSON of StateSnapshot.
 * Generate writes six CRLF lines and ends, a refused Generate leaves the CANCELLED marker, and
 * Cancel rewrites it.
 */
#include "fifodialog/fifo_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/batch/json_writer.h"
#include "tests/support/recording_platform.h"

namespace {

using fifodialog::FifoDialog;
using testsupport::RecordingPlatform;
using toolkit::ExitStatus;

// This is the platform folder "/work/quenta" plus coreargs.dat; the Generate cases with folder
// "/w" use "/w/coreargs.dat".
constexpr const char* kHandOff = "/work/quenta/coreargs.dat";

class FifoDialogTest : public ::testing::Test {
 protected:
  // Form_Load runs before every test, so the cancel marker is already written when a test starts.
  FifoDialogTest() : platform("/work/quenta"), dialog(platform) { dialog.Form_Load(); }

  void Type(toolkit::Control& field, const std::string& keys) {
    // The cast keeps bytes above 127 from turning into negative keystroke codes.
    for (const char c : keys) field.type(static_cast<unsigned char>(c));
  }
  // Backspacing one character at a time makes each step go through the field's keystroke handling,
  // so colours are judged after every deletion.
  void ClearField(toolkit::Control& field) {
    while (!field.text().empty()) field.type(toolkit::kBackspace);
  }
  // operator[] gives an empty string when nothing was written to the hand-off path.
  std::string Generated() { return platform.files[kHandOff]; }

  RecordingPlatform platform;
  FifoDialog dialog;
};

TEST_F(FifoDialogTest, StartUpSetsTheDefaultsAndWritesTheCancelMarker) {
  const auto& state = dialog.model().state;
  EXPECT_EQ(state.ComponentName, "");
  EXPECT_EQ(state.DataWidth, "16");
  EXPECT_EQ(state.MemoryDepth, "32");
  EXPECT_EQ(state.MemoryDepthPower, 5);
  EXPECT_EQ(state.ArgsFilePath, kHandOff);
  EXPECT_TRUE(dialog.model().form.OptSinglePortRAM.selected());
  EXPECT_FALSE(dialog.model().form.OptDualPortRAM.selected());
  for (const auto* field : {&dialog.model().form.TxtComponentName, &dialog.model().form.CboMemoryDepth,
                            &dialog.model().form.CboDataWidth}) {
    EXPECT_EQ(field->foreColor(), toolkit::kBlack) << field->name();
  }
  EXPECT_EQ(dialog.model().form.left(), 4000);
  EXPECT_EQ(dialog.model().form.top(), 1400);
  // Loading writes only the cancel marker, so a dialog left without Generate hands off
  // CANCELLED=1.
  EXPECT_EQ(platform.files, (std::map<std::string, std::string>{{kHandOff, "CANCELLED=1\r\n"}}));
  EXPECT_TRUE(platform.boxes.empty());
  EXPECT_FALSE(platform.ended.has_value());
}

TEST_F(FifoDialogTest, ListsHoldEveryDepthAndWidthInRisingOrder) {
  std::vector<std::string> depths, widths;
  // The expected lists are 16 depths, from 16 to 256 in steps of 16, and 77 widths, from 4 to 80.
  for (int d = 16; d <= 256; d += 16) depths.push_back(std::to_string(d));
  for (int w = 4; w <= 80; ++w) widths.push_back(std::to_string(w));
  EXPECT_EQ(dialog.model().form.CboMemoryDepth.items(), depths);
  EXPECT_EQ(dialog.model().form.CboDataWidth.items(), widths);
}

TEST_F(FifoDialogTest, PickingADepthSetsItsPower) {
  // The power is DepthPowerTable[depth / 16 - 1], for example 80 / 16 - 1 = 4 gives 7. It matches
  // the smallest p with 2^p >= depth: 48 lies between 32 and 64, so it gets 6.
  const std::pair<std::string, int> cases[] = {{"16", 4}, {"32", 5},  {"48", 6},  {"64", 6},
                                               {"80", 7}, {"128", 7}, {"144", 8}, {"256", 8}};
  for (const auto& [depth, power] : cases) {
    dialog.model().form.CboMemoryDepth.setText(depth);
    EXPECT_EQ(dialog.model().state.MemoryDepth, depth);
    EXPECT_EQ(dialog.model().state.MemoryDepthPower, power) << depth;
  }
}

TEST_F(FifoDialogTest, NameColoursFollowEveryKeystroke) {
  auto& name = dialog.model().form.TxtComponentName;
  Type(name, "fif");
  EXPECT_EQ(name.foreColor(), toolkit::kSystemWindowText);
  Type(name, "o");
  // "fifo" matches the reserved name, and the Generate cases show the match ignores case.
  EXPECT_EQ(name.foreColor(), toolkit::kRed);
  Type(name, "1");
  EXPECT_EQ(name.foreColor(), toolkit::kSystemWindowText);
  ClearField(name);
  EXPECT_EQ(dialog.model().state.ComponentName, "");
  EXPECT_EQ(name.foreColor(), toolkit::kSystemWindowText) << "an emptied field keeps its colour";
  Type(name, "9");
  // A name beginning with a digit is shown in the error colour, while "_9" passes.
  EXPECT_EQ(name.foreColor(), toolkit::kRed);
  ClearField(name);
  Type(name, "_9");
  EXPECT_EQ(name.foreColor(), toolkit::kSystemWindowText);
}

TEST_F(FifoDialogTest, NameKeystrokesAreFilteredToEightCharacters) {
  auto& name = dialog.model().form.TxtComponentName;
  Type(name, "ab.c d+efghij");
  EXPECT_EQ(name.text(), "abcdefgh");
  // The five beeps come from three refused characters and from "i" and "j", which arrive once
  // eight characters are in the field.
  EXPECT_EQ(platform.beeps, 5);  // ".", " ", "+", "i", "j"
  // Backspace is still taken at the limit.
  name.type(toolkit::kBackspace);
  EXPECT_EQ(name.text(), "abcdefg");
}

TEST_F(FifoDialogTest, DataWidthTypingColoursAndFilters) {
  auto& width = dialog.model().form.CboDataWidth;
  ClearField(width);
  EXPECT_EQ(dialog.model().state.DataWidth, "");
  // Backspacing "16" passes through "1", which lies outside 4 to 80, and the emptied field keeps
  // that red.
  EXPECT_EQ(width.foreColor(), toolkit::kRed) << "the last judged text, 1, was out of range";
  Type(width, "3");
  EXPECT_EQ(width.foreColor(), toolkit::kRed);
  Type(width, "2");
  EXPECT_EQ(width.foreColor(), toolkit::kSystemWindowText);
  Type(width, "a -.");
  EXPECT_EQ(width.text(), "32");
  // Letters, blanks, minus signs and dots are each refused with a beep, four in all.
  EXPECT_EQ(platform.beeps, 4);
  ClearField(width);
  Type(width, "008");
  // Leading zeros are taken, and the state keeps the text as typed; 8 is in range, so the colour
  // is normal.
  EXPECT_EQ(dialog.model().state.DataWidth, "008");
  EXPECT_EQ(width.foreColor(), toolkit::kSystemWindowText);
}

// The flag the window reads for "invalid value": set with the error colour,
// cleared with the normal one, kept by an emptied field.
TEST_F(FifoDialogTest, EachFieldIsFlaggedInvalidWhileItShowsTheErrorColour) {
  struct Case {
    const char* field;
    std::string text;
    bool invalid;
  };
  // The cases run in order on the same fixture fields, so each empty text inherits the red left by
  // the case before it ("fifo" or "3").
  const Case cases[] = {
      {"TxtComponentName", "fifo", true}, {"TxtComponentName", "", true}, {"TxtComponentName", "fifo1", false},
      {"CboDataWidth", "3", true},        {"CboDataWidth", "", true},     {"CboDataWidth", "32", false},
  };
  for (const auto& c : cases) {
    auto& field = *dialog.model().form.find(c.field);
    field.setText(c.text);
    EXPECT_EQ(field.invalid(), c.invalid) << c.field << " \"" << c.text << '"';
    EXPECT_EQ(field.foreColor() == toolkit::kRed, c.invalid) << c.field << " \"" << c.text << '"';
  }
}

TEST_F(FifoDialogTest, PickingADataWidthRunsTheChangeHandling) {
  dialog.model().form.CboDataWidth.setText("99");
  EXPECT_EQ(dialog.model().form.CboDataWidth.foreColor(), toolkit::kRed);
  // pick(0) chooses the first list item, "4", and runs the same change handling that typing does.
  dialog.model().form.CboDataWidth.pick(0);
  EXPECT_EQ(dialog.model().state.DataWidth, "4");
  EXPECT_EQ(dialog.model().form.CboDataWidth.foreColor(), toolkit::kSystemWindowText);
}

TEST_F(FifoDialogTest, SelectingDualPortChangesNoState) {
  // Comparing the JSON of whole snapshots shows that the dual-port choice is held only in the
  // option buttons.
  const auto before = batch::ToJson(dialog.StateSnapshot());
  dialog.model().form.OptDualPortRAM.select();
  EXPECT_FALSE(dialog.model().form.OptSinglePortRAM.selected());
  EXPECT_EQ(batch::ToJson(dialog.StateSnapshot()), before);
}

TEST_F(FifoDialogTest, GenerateReportsEveryFailureInOneBox) {
  struct Case {
    std::string name;
    std::string width;
    std::string message;
  };
  const Case cases[] = {
      {"", "16", "component name not specified"},
      {"fifo", "16", "component name \"fifo\" is a reserved keyword"},
      {"FiFo", "16", "component name \"FiFo\" is a reserved keyword"},
      {"1abc", "16", "illegal component name specified\n(names must not begin with a number)"},
      {"", "", "component name not specified\nand data width not specified"},
      {"", "3", "component name not specified\nand illegal data width specified\n (range is 4 through 80 bits)"},
      {"ok", "81", "illegal data width specified\n (range is 4 through 80 bits)"},
      {"ok", "1\n6", "illegal data width specified\n (range is 4 through 80 bits)"},
      {"a\tb", "16", "illegal component name specified"},
  };
  for (const auto& c : cases) {
    // A fresh platform and dialog for each case start every case with no boxes and only the marker
    // file.
    RecordingPlatform p("/w");
    FifoDialog d(p);
    d.Form_Load();
    d.model().form.TxtComponentName.setText(c.name);  // pasted: no keystroke rule
    // setText also bypasses the width filter, so "1\n6" reaches the Generate checks.
    d.model().form.CboDataWidth.setText(c.width);
    d.model().form.CmdGenerate.click();
    // All failures share one box, joined with "\nand ", and the marker stays untouched.
    ASSERT_EQ(p.boxes.size(), 1u) << c.name;
    EXPECT_EQ(p.boxes[0], (testsupport::ShownBox{"Error: FIFO", c.message}));
    EXPECT_EQ(p.files["/w/coreargs.dat"], "CANCELLED=1\r\n");
    EXPECT_FALSE(p.ended.has_value());
  }
}

TEST_F(FifoDialogTest, GenerateWritesTheSixLinesAndEnds) {
  Type(dialog.model().form.TxtComponentName, "myfifo");
  dialog.model().form.CmdGenerate.click();
  EXPECT_EQ(Generated(),
            "Component_name=myfifo\r\nData_Bit_Width=16\r\nMemory_Depth=32\r\nMemory_Depth_Power=5\r\n"
            "Dual_Port_Memory=FALSE\r\nCreate_RLOCS_for_TBUFs=FALSE\r\n");
  EXPECT_EQ(platform.ended, ExitStatus::Done);
  EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(FifoDialogTest, GenerateWritesWidthsAsTypedAndTheDualPortChoice) {
  Type(dialog.model().form.TxtComponentName, "f");
  // The width is written exactly as typed, "016", and depth 256 gives power 8.
  dialog.model().form.CboDataWidth.setText("016");
  dialog.model().form.CboMemoryDepth.setText("256");
  dialog.model().form.OptDualPortRAM.select();
  dialog.model().form.CmdGenerate.click();
  EXPECT_EQ(Generated(),
            "Component_name=f\r\nData_Bit_Width=016\r\nMemory_Depth=256\r\nMemory_Depth_Power=8\r\n"
            "Dual_Port_Memory=TRUE\r\nCreate_RLOCS_for_TBUFs=FALSE\r\n");
}

TEST_F(FifoDialogTest, CancelAfterARefusedGenerateRewritesTheMarker) {
  // With an empty name this Generate is refused. Clearing the files afterwards leaves only what
  // Cancel writes.
  dialog.model().form.CmdGenerate.click();
  platform.files.clear();
  dialog.model().form.CmdCancel.click();
  EXPECT_EQ(Generated(), "CANCELLED=1\r\n");
  EXPECT_EQ(platform.ended, ExitStatus::Done);
}

TEST(FifoDialogHandOff, AnUnwritableFolderIsReportedAtStartUpAndAtGenerate) {
  RecordingPlatform platform("/missing");
  // With writes failing, the marker written at load already fails.
  platform.failWritesWith = "cannot create a file in /missing: No such file or directory";
  FifoDialog dialog(platform);
  dialog.Form_Load();
  ASSERT_EQ(platform.boxes.size(), 1u);
  EXPECT_EQ(platform.boxes[0].title, "quenta");
  EXPECT_EQ(platform.ended, ExitStatus::HandOffFailed);

  // Resetting ended shows that Generate reports its own failure and its own exit.
  platform.ended.reset();
  dialog.model().form.TxtComponentName.setText("f");
  dialog.model().form.CmdGenerate.click();
  EXPECT_EQ(platform.boxes.size(), 2u);
  EXPECT_EQ(platform.ended, ExitStatus::HandOffFailed);
}

TEST_F(FifoDialogTest, SnapshotNamesEveryStateField) {
  // The keys appear in the model's field order. DepthPowerTable holds one entry per listed depth,
  // 16 in all.
  EXPECT_EQ(batch::ToJson(dialog.StateSnapshot()),
            R"({"ComponentName": "", "MemoryDepth": "32", "MemoryDepthPower": 5, "DataWidth": "16", )"
            R"("ArgsFilePath": "/work/quenta/coreargs.dat", "MaxDepth": 256, "MinDepth": 16, )"
            R"("MaxDataWidth": 80, "MinDataWidth": 4, "ErrorColor": 255, "NormalColor": 2147483656, )"
            R"("ReservedName": "FIFO", "DepthPowerTable": [4, 5, 6, 6, 7, 7, 7, 7, 8, 8, 8, 8, 8, 8, 8, 8]})");
}

}  // namespace
