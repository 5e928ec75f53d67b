/*
 * Tests for ApplyMemoryImage on a started memory dialog. Load first stores the path in the dialog
 * state and then applies the image of the given file contents. The tests check the form's fields,
 * the File* copies of the values the file states, the init values and their marks, the warning
 * frame and the filename label. They also cover a second load on top of a first one and a depth
 * written with leading zeros. A depth the list cannot offer must raise one message box and leave
 * both state and form untouched.
 */
#include "initvalues/apply_memory_image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coe/coe_image.h"
#include "frontend/batch/json_writer.h"
#include "tests/memdialog/coe_contents.h"
#include "tests/memdialog/started_dialog.h"

namespace {

using memtest::Contents;
using memtest::StartedDialog;
using memtest::Stated;

// What the load command does around the coefficient-file reader: remember
// the path, apply the file's image.
bool Load(StartedDialog& d, const coe::CoeFileContents& contents, const std::string& path) {
  // The path is set before applying, so Change handlers that fire during the apply already see the
  // new name, as the second test records.
  d.state().CoeFileName = path;
  return initvalues::ApplyMemoryImage(d.model(), coe::ImageOf(contents), path);
}

// 300 exceeds 255, the largest unsigned 8-bit value, so the tests expect slot 3 to be marked and
// the warning frame to show.
coe::CoeFileContents FirstFile() {
  auto contents = Contents("48", "0");
  contents.compName = Stated("COMPNAME", "RomA");
  contents.addressWidth = Stated("ADDRESSWIDTH", "6");
  contents.depth = Stated("DEPTH", "48");
  contents.dataWidth = Stated("DATAWIDTH", "8");
  contents.initValues[3] = "300";
  return contents;
}

TEST(ApplyCoeFile, SetsTheFieldsFlagsLabelAndMarksFromTheFile) {
  StartedDialog d;
  ASSERT_TRUE(Load(d, FirstFile(), "/data/a.coe"));
  const auto& state = d.state();
  const auto& form = d.form();
  EXPECT_EQ(form.TxtComponentName.text(), "RomA");
  EXPECT_EQ(state.ComponentName, "RomA");
  EXPECT_EQ(state.AddressWidth, "6");
  EXPECT_EQ(state.Depth, "48");  // the file's depth, not the largest of the list
  // The file's depth 48 joins the list next to 64.
  EXPECT_EQ(form.CboDepth.items(), (std::vector<std::string>{"48", "64"}));
  EXPECT_EQ(state.DataWidth, "8");
  EXPECT_EQ(state.FileComponentName, "RomA");
  EXPECT_EQ(state.FileAddressWidth, "6");
  EXPECT_EQ(state.FileDepth, "48");
  EXPECT_EQ(state.FileDataWidth, "8");
  EXPECT_EQ(state.RadixIsHex, false);
  EXPECT_EQ(state.ValuesSigned, false);
  EXPECT_TRUE(state.InitValuesLoaded);
  EXPECT_EQ(state.InitValues[3], "300");
  EXPECT_EQ(state.InitValueMarks[3], " *");
  EXPECT_EQ(form.FrameWarning.backColor(), toolkit::kRed);
  EXPECT_TRUE(form.FrameWarning.visible());
  EXPECT_EQ(form.LblFilename.caption(), "/data/a.coe");
  // Once the load has settled, the label shows the plain path in window-text colour, with no
  // "Modified" prefix.
  EXPECT_EQ(form.LblFilename.foreColor(), toolkit::kSystemWindowText);
  EXPECT_TRUE(form.CmdShowInitValues.enabled());
  EXPECT_TRUE(d.platform.boxes.empty());
}

TEST(ApplyCoeFile, ASecondLoadRunsTheHandlersAgainstThePreviousFileThenSettlesOnTheNewOne) {
  StartedDialog d;
  ASSERT_TRUE(Load(d, FirstFile(), "/data/a.coe"));

  auto second = Contents("128", "0");
  second.addressWidth = Stated("ADDRESSWIDTH", "7");
  second.dataWidth = Stated("DATAWIDTH", "8");
  second.radixIsHex = true;
  second.valuesSigned = true;
  second.initValues[3] = "100";  // too wide in hexadecimal, not in decimal

  auto& addressWidth = d.form().CboAddressWidth;
  std::vector<std::string> labelsSeen;
  // The original handler is wrapped so the test can record the label's caption and colour at the
  // moment the address-width change fires inside the load.
  const auto change = addressWidth.Change;
  addressWidth.Change = [&] {
    change();
    labelsSeen.push_back(d.form().LblFilename.caption() + " in " + std::to_string(d.form().LblFilename.foreColor()));
  };
  ASSERT_TRUE(Load(d, second, "/data/b.coe"));

  // Nested in the address-width step the file's address width was still the first file's.
  EXPECT_EQ(labelsSeen, std::vector<std::string>{"Modified /data/b.coe in 255"});
  const auto& state = d.state();
  // The second file states no component name or depth, so the name field keeps RomA while
  // FileComponentName and FileDepth are cleared.
  EXPECT_EQ(d.form().TxtComponentName.text(), "RomA");
  EXPECT_EQ(state.FileComponentName, "");
  EXPECT_EQ(state.FileAddressWidth, "7");
  EXPECT_EQ(state.FileDepth, "");
  EXPECT_EQ(state.Depth, "128");
  EXPECT_EQ(state.FileDataWidth, "8");
  EXPECT_EQ(state.RadixIsHex, true);
  EXPECT_EQ(state.ValuesSigned, true);
  EXPECT_EQ(state.InitValues[3], "100");
  // Read as hexadecimal, 100 is 256, which does not fit in 8 bits, so the mark stays.
  EXPECT_EQ(state.InitValueMarks[3], " *");
  EXPECT_EQ(d.form().LblFilename.caption(), "/data/b.coe");
  EXPECT_EQ(d.form().LblFilename.foreColor(), toolkit::kSystemWindowText);
}

TEST(ApplyCoeFile, ADepthWrittenWithLeadingZerosSelectsItsEntry) {
  StartedDialog d;
  auto contents = Contents("064");
  contents.addressWidth = Stated("ADDRESSWIDTH", "6");
  contents.depth = Stated("DEPTH", "064");
  ASSERT_TRUE(Load(d, contents, "/data/a.coe"));
  // Depth "064" is stored as "64" in both Depth and FileDepth.
  EXPECT_EQ(d.state().Depth, "64");
  EXPECT_EQ(d.state().FileDepth, "64");
  d.form().TxtComponentName.setText("x");
  EXPECT_EQ(d.form().LblFilename.caption(), "/data/a.coe");
}

TEST(ApplyCoeFile, ADepthTheListCannotSelectIsReportedAndNothingIsApplied) {
  StartedDialog d;
  d.form().CboAddressWidth.setText("9");  // the file gives no address width of its own
  auto contents = Contents("32", "5");
  contents.compName = Stated("COMPNAME", "rom");
  contents.depth = Stated("DEPTH", "32");
  // JSON snapshots of the state and the controls, taken before the load, are compared afterwards
  // to show that nothing changed.
  const auto stateBefore = batch::ToJson(d.dialog.StateSnapshot());
  const auto formBefore = batch::ToJson(toolkit::SnapshotOfControls(d.form()));

  EXPECT_FALSE(Load(d, contents, "/data/a.coe"));
  ASSERT_EQ(d.platform.boxes.size(), 1u);
  // The title is the program's name.
  EXPECT_EQ(d.platform.boxes[0].title, "clavo");
  EXPECT_EQ(d.platform.boxes[0].text,
            "depth \"32\" cannot be selected for address width \"9\"\nno initialization values were loaded");
  // Load wrote the path before applying. Clearing it removes that one difference, so the
  // comparison tests only what ApplyMemoryImage did.
  d.state().CoeFileName = "";
  EXPECT_EQ(batch::ToJson(d.dialog.StateSnapshot()), stateBefore);
  EXPECT_EQ(batch::ToJson(toolkit::SnapshotOfControls(d.form())), formBefore);
}

}  // namespace
