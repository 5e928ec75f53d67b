/*
 * Checks what Form_Load leaves behind for each program variant: the form's lists, texts, colours
 * and position, the state's defaults and width tables, the hand-off file holding only the cancel
 * marker, and the window and error captions. It also checks that a failing first write shows one
 * box and ends the program, and that the state snapshot names its fields in a fixed order, with
 * unset flags as JSON null.
 */
#include "memdialog/form_load.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "frontend/batch/json_writer.h"
#include "tests/memdialog/started_dialog.h"

namespace {

using memdialog::MemoryDialog;
using memtest::StartedDialog;

// Inclusive range as decimal texts; for example, (4, 8) gives "4" through "8".
std::vector<std::string> Numbers(int from, int to) {
  std::vector<std::string> texts;
  for (int n = from; n <= to; ++n) texts.push_back(std::to_string(n));
  return texts;
}

TEST(MemoryFormLoad, SetsTheDefaultsAndWritesTheCancelMarkerLast) {
  StartedDialog d;
  const auto& form = d.form();
  EXPECT_EQ(form.CboAddressWidth.items(), Numbers(4, 8));
  EXPECT_EQ(form.CboAddressWidth.text(), "5");
  EXPECT_EQ(form.CboDepth.items(), std::vector<std::string>{"32"});
  EXPECT_EQ(form.CboDataWidth.items(), Numbers(2, 31));
  EXPECT_EQ(form.CboDataWidth.text(), "8");
  EXPECT_EQ(form.TxtComponentName.text(), "");
  EXPECT_FALSE(form.CmdShowInitValues.enabled());
  EXPECT_EQ(form.FrameWarning.backColor(), toolkit::kLightGray);
  // Start-up places the window at 4000 across and 1400 down.
  EXPECT_EQ(form.left(), 4000);
  EXPECT_EQ(form.top(), 1400);

  const auto& state = d.state();
  EXPECT_EQ(state.AddressWidth, "5");
  EXPECT_EQ(state.Depth, "32");
  EXPECT_EQ(state.DataWidth, "8");
  EXPECT_EQ(state.ReservedName, "CLAVO");
  EXPECT_EQ(state.ArgsFilePath, memtest::kHandOff);
  EXPECT_EQ(state.InitValues[0], "0");
  EXPECT_EQ(state.InitValues[255], "0");
  // The width tables are filled at start-up; 7FFFFFFF is the largest 31-bit value.
  EXPECT_EQ(state.WidthTables.hexMaxValue(31), "7FFFFFFF");

  // The whole map is compared, so the cancel marker must be the only file written, and the
  // hand-off reads as cancelled until Generate or Cancel rewrites it.
  EXPECT_EQ(d.platform.files, (std::map<std::string, std::string>{{memtest::kHandOff, "CANCELLED=1\r\n"}}));
  EXPECT_TRUE(d.platform.boxes.empty());
  EXPECT_FALSE(d.platform.ended.has_value());
}

// Start-up leaves the three judged fields black; the depth list keeps the system colour.
TEST(MemoryFormLoad, StartUpLeavesTheFieldsBlackNotTheWindowTextColour) {
  StartedDialog d;
  EXPECT_EQ(d.form().TxtComponentName.foreColor(), toolkit::kBlack);
  EXPECT_EQ(d.form().CboAddressWidth.foreColor(), toolkit::kBlack);
  EXPECT_EQ(d.form().CboDataWidth.foreColor(), toolkit::kBlack);
  EXPECT_EQ(d.form().CboDepth.foreColor(), toolkit::kSystemWindowText);
  // The first judged text brings the rule's colour back.
  d.Retype(d.form().CboDataWidth, "12");
  EXPECT_EQ(d.form().CboDataWidth.foreColor(), toolkit::kSystemWindowText);
}

TEST(MemoryFormLoad, EachProgramShowsItsOwnNoFileCaption) {
  struct Case {
    const memorymodel::MemoryVariant* variant;
    std::string caption;
  };
  // Only Brelt's caption omits the zero default, matching Generate's refusal to run Brelt without
  // a file.
  const Case cases[] = {{&memorymodel::kBreltVariant, "no init values read"},
                        {&memorymodel::kTwinoxVariant, "no init values read - will default to all 0's"},
                        {&memorymodel::kClavoVariant, "no init values read - will default to all 0's"}};
  for (const auto& c : cases) {
    StartedDialog d(*c.variant);
    EXPECT_EQ(d.form().LblFilename.caption(), c.caption);
    EXPECT_EQ(d.form().caption(), c.variant->Caption);
    EXPECT_EQ(d.dialog.AppTitle(), c.variant->AppTitle);
    // Each variant's error title is its caption behind "Error: ".
    EXPECT_EQ(c.variant->ErrorTitle, "Error: " + c.variant->Caption);
  }
}

// The dialog is built by hand, not through StartedDialog, so that writes already fail when
// Form_Load runs.
TEST(MemoryFormLoad, AFailedCancelMarkerIsReportedAndEndsTheProgram) {
  testsupport::RecordingPlatform platform("/missing");
  platform.failWritesWith = "cannot write /missing/coreargs.dat";
  MemoryDialog dialog(memorymodel::kTwinoxVariant, platform);
  dialog.Form_Load();
  ASSERT_EQ(platform.boxes.size(), 1u);
  // The box carries the application title, not the error title.
  EXPECT_EQ(platform.boxes[0].title, "twinox");
  EXPECT_EQ(platform.ended, toolkit::ExitStatus::HandOffFailed);
}

// The snapshot keeps insertion order, so the names come out in the order listed here, 29 in all.
TEST(MemoryDialogSnapshot, NamesEveryStateFieldInOrderWithUnsetFlagsAsNull) {
  StartedDialog d;
  const auto snapshot = d.dialog.StateSnapshot();
  std::vector<std::string> names;
  for (const auto& [name, value] : snapshot) names.push_back(name);
  EXPECT_EQ(names,
            (std::vector<std::string>{"ComponentName",    "AddressWidth",      "DataWidth",         "Depth",
                                      "ArgsFilePath",     "MaxAddressWidth",   "MinAddressWidth",   "MaxDataWidth",
                                      "MinDataWidth",     "ErrorColor",        "NormalColor",       "GrayColor",
                                      "ReservedName",     "InitValues",        "InitValueMarks",    "InitValuesLoaded",
                                      "HexDigitCount",    "HexMaxValue",       "SignedLimit",       "SignedLimitDigits",
                                      "UnsignedMaxValue", "UnsignedMaxDigits", "FileComponentName", "FileAddressWidth",
                                      "FileDataWidth",    "FileDepth",         "CoeFileName",       "RadixIsHex",
                                      "ValuesSigned"}));
  const std::string json = batch::ToJson(snapshot);
  EXPECT_NE(json.find(R"("Depth": "32", )"), std::string::npos);
  EXPECT_NE(json.find(R"("NormalColor": 2147483656, )"), std::string::npos);
  EXPECT_NE(json.find(R"("SignedLimit": ["1", "2", "3", "4", "7", "8", )"), std::string::npos);
  // No file is loaded, so both radix flags are unset and are written as null.
  EXPECT_NE(json.find(R"("RadixIsHex": null, "ValuesSigned": null})"), std::string::npos);
}

}  // namespace
