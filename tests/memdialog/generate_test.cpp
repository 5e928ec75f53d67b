/*
 * Drives the Generate and Cancel buttons and checks the three outcomes: one error box listing
 * every failure with the cancel marker left in place, the 262-line hand-off form with a Done
 * ending, or a failed write ending with HandOffFailed. Files are loaded through ApplyMemoryImage
 * on hand-built contents, and the expected form is rebuilt line by line from a per-address value
 * function.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coe/coe_image.h"
#include "initvalues/apply_memory_image.h"
#include "memdialog/generate_cancel.h"
#include "tests/memdialog/coe_contents.h"
#include "tests/memdialog/started_dialog.h"

namespace {

using memtest::StartedDialog;
using toolkit::ExitStatus;

// Form_Load writes this marker first; any refused Generate leaves it unchanged.
const std::string kCancelled = "CANCELLED=1\r\n";

std::string Generated(StartedDialog& d) {
  // std::map's operator[] makes an absent hand-off file read as an empty string.
  return d.platform.files[memtest::kHandOff];
}

// The expected hand-off form, with value(k) written for address k.
template <typename Value>
std::string ExpectedForm(const std::string& name, const std::string& width, const std::string& depth,
                         const std::string& addressWidth, Value value) {
  // Five header lines, then 256 data lines, then HuSet, for 262 lines, each ended by CR LF.
  std::string bytes = "Component_name=" + name + "\r\nWidth=" + width + "\r\nDepth=" + depth +
                      "\r\nAddressWidth=" + addressWidth + "\r\nCreate_RLOCS_for_TBUFs=FALSE\r\n";
  for (int k = 0; k < 256; ++k) bytes += "IntMemData" + std::to_string(k) + "=" + value(k) + "\r\n";
  return bytes + "HuSet=" + name + "\r\n";
}

void Load(StartedDialog& d, const coe::CoeFileContents& contents) {
  d.state().CoeFileName = "/data/values.coe";
  // ASSERT_TRUE here only leaves this helper on failure; the calling test carries on.
  ASSERT_TRUE(initvalues::ApplyMemoryImage(d.model(), coe::ImageOf(contents), "/data/values.coe"));
}

// Messages join with "and" in step order: name, address width, data width, file, values. The data
// width message carries its range on its own line.
TEST(MemoryGenerate, EverythingWrongInBreltIsListedInOneBoxInStepOrder) {
  StartedDialog d(memorymodel::kBreltVariant);
  d.form().CboAddressWidth.setText("");
  d.form().CboDataWidth.setText("40");
  d.form().CmdGenerate.click();
  ASSERT_EQ(d.platform.boxes.size(), 1u);
  EXPECT_EQ(d.platform.boxes[0].title, "Error: Registered ROM");
  EXPECT_EQ(d.platform.boxes[0].text,
            "component name not specified\n"
            "and address width not specified\n"
            "and illegal data width specified\n (range is 2 through 31 bits)\n"
            "and no initialization values read from a .coe file\n"
            "and errors in initialization values");
  EXPECT_EQ(Generated(d), kCancelled);
  EXPECT_FALSE(d.platform.ended.has_value());
}

TEST(MemoryGenerate, EachFailureAlone) {
  struct Case {
    const memorymodel::MemoryVariant* variant;
    std::string name, addressWidth, dataWidth;
    std::string message;
  };
  const auto* clavo = &memorymodel::kClavoVariant;
  const auto* brelt = &memorymodel::kBreltVariant;
  // A refused address width also brings the values error, as 3, 9 and 4.5 show. A name with a
  // control character gets the message without the digit hint.
  const Case cases[] = {
      {clavo, "ClaVo", "5", "8", "component name \"ClaVo\" is a reserved keyword"},
      {clavo, "9ram", "5", "8", "illegal component name specified\n(names must not begin with a number)"},
      {clavo, "ram\x01", "5", "8", "illegal component name specified"},
      {clavo, "ram", "3", "8",
       "illegal address width specified\n (range is 4 through 8 bits)\nand errors in initialization values"},
      {clavo, "ram", "9", "8",
       "illegal address width specified\n (range is 4 through 8 bits)\nand errors in initialization values"},
      {clavo, "ram", "4.5", "8",
       "illegal address width specified\n (range is 4 through 8 bits)\nand errors in initialization values"},
      {clavo, "ram", "5", "", "data width not specified"},
      {clavo, "ram", "5", "32", "illegal data width specified\n (range is 2 through 31 bits)"},
      {brelt, "rom", "5", "8", "no initialization values read from a .coe file"},
  };
  for (const auto& c : cases) {
    StartedDialog d(*c.variant);
    d.form().TxtComponentName.setText(c.name);
    d.form().CboAddressWidth.setText(c.addressWidth);
    d.form().CboDataWidth.setText(c.dataWidth);
    d.form().CmdGenerate.click();
    ASSERT_EQ(d.platform.boxes.size(), 1u) << c.message;
    EXPECT_EQ(d.platform.boxes[0].title, c.variant->ErrorTitle);
    EXPECT_EQ(d.platform.boxes[0].text, c.message);
    EXPECT_EQ(Generated(d), kCancelled);
  }
}

// Both ends of each range, 4 and 8 for the address and 2 and 31 for the data, pass and end with
// Done.
TEST(MemoryGenerate, TheLimitsOfTheWidthsPass) {
  for (const auto& [addressWidth, dataWidth] : {std::pair{"4", "2"}, {"8", "31"}}) {
    StartedDialog d;
    d.form().TxtComponentName.setText("ram");
    d.form().CboAddressWidth.setText(addressWidth);
    d.form().CboDataWidth.setText(dataWidth);
    d.form().CmdGenerate.click();
    EXPECT_TRUE(d.platform.boxes.empty()) << addressWidth << " " << dataWidth;
    EXPECT_EQ(d.platform.ended, ExitStatus::Done);
  }
}

// Depth 48 and address width 6 come from the file; the data width is written as typed, "08"
// included.
TEST(MemoryGenerate, EveryProgramWritesThe262LineFormAndEnds) {
  for (const auto* variant : {&memorymodel::kBreltVariant, &memorymodel::kTwinoxVariant, &memorymodel::kClavoVariant}) {
    StartedDialog d(*variant);
    auto contents = memtest::Contents("48", "7");
    contents.initValues[0] = "12";
    contents.initValues[47] = "255";
    contents.radixIsHex = false;
    contents.valuesSigned = false;
    contents.addressWidth = memtest::Stated("ADDRESSWIDTH", "6");
    contents.depth = memtest::Stated("DEPTH", "48");
    Load(d, contents);
    d.form().TxtComponentName.setText("Mem_1");
    d.form().CboDataWidth.setText("08");
    d.form().CmdGenerate.click();
    EXPECT_TRUE(d.platform.boxes.empty()) << variant->AppTitle;
    EXPECT_EQ(Generated(d), ExpectedForm("Mem_1", "08", "48", "6",
                                         [](int k) {
                                           return std::string(k == 0 ? "12" : k == 47 ? "255" : "7");
                                         }))
        << variant->AppTitle;
    EXPECT_EQ(d.platform.ended, ExitStatus::Done);
  }
}

// Without a file, all 256 lines are "0" at the start-up widths 8, 32 and 5.
TEST(MemoryGenerate, WithoutAFileTwinoxAndClavoWriteZeros) {
  for (const auto* variant : {&memorymodel::kTwinoxVariant, &memorymodel::kClavoVariant}) {
    StartedDialog d(*variant);
    d.form().TxtComponentName.setText("ram");
    d.form().CmdGenerate.click();
    EXPECT_EQ(Generated(d), ExpectedForm("ram", "8", "32", "5", [](int) { return std::string("0"); }));
  }
}

// 3FF is 1023 and needs all ten bits that "9.5" rounds to; at nine bits it would be refused.
// Address 100 lies above the depth of 16, so it is written empty instead of refused.
TEST(MemoryGenerate, HexValuesAreWrittenAsUnsignedDecimalAndTooWideOnesAboveTheDepthAsEmpty) {
  StartedDialog d;
  auto contents = memtest::Contents("16", "0");
  contents.radixIsHex = true;
  contents.valuesSigned = true;  // hexadecimal values are written unsigned all the same
  contents.initValues[0] = "3FF";
  contents.initValues[1] = "200";
  contents.initValues[2] = "1";
  contents.initValues[100] = "7FF";  // above the depth and wider than the data width
  contents.addressWidth = memtest::Stated("ADDRESSWIDTH", "4");
  Load(d, contents);
  d.form().TxtComponentName.setText("ram");
  d.form().CboDataWidth.setText("9.5");  // read as 10 bits: a half goes to the even neighbour
  d.form().CmdGenerate.click();
  ASSERT_TRUE(d.platform.boxes.empty()) << d.platform.boxes[0].text;
  EXPECT_EQ(Generated(d), ExpectedForm("ram", "9.5", "16", "4", [](int k) {
              return std::string(k == 0 ? "1023" : k == 1 ? "512" : k == 2 ? "1" : k == 100 ? "" : "0");
            }));
}

// -128 and 127 are the ends of signed 8 bits, so both pass and are written unchanged.
TEST(MemoryGenerate, SignedDecimalValuesAreWrittenAsTheyStand) {
  StartedDialog d;
  auto contents = memtest::Contents("32", "-128");
  contents.valuesSigned = true;
  contents.initValues[5] = "127";
  Load(d, contents);
  d.form().TxtComponentName.setText("ram");
  d.form().CmdGenerate.click();
  EXPECT_EQ(Generated(d),
            ExpectedForm("ram", "8", "32", "5", [](int k) { return std::string(k == 5 ? "127" : "-128"); }));
}

// Address 31 is the last inside depth 32, and 256 is one above the 8-bit maximum of 255, so the
// value is refused, marked and the frame turns red.
TEST(MemoryGenerate, TooWideValuesWithinTheDepthAreRefusedAndMarked) {
  StartedDialog d;
  auto contents = memtest::Contents("32", "0");
  contents.initValues[31] = "256";
  Load(d, contents);
  d.form().TxtComponentName.setText("ram");
  d.form().CmdGenerate.click();
  ASSERT_EQ(d.platform.texts(), std::vector<std::string>{"errors in initialization values"});
  EXPECT_EQ(d.state().InitValueMarks[31], " *");
  EXPECT_EQ(d.form().FrameWarning.backColor(), toolkit::kRed);
  EXPECT_EQ(Generated(d), kCancelled);
}

// The box carries the application title, and the ending differs from Done.
TEST(MemoryGenerate, AFailedWriteIsReportedAndEndsWithItsOwnStatus) {
  StartedDialog d;
  d.form().TxtComponentName.setText("ram");
  d.platform.failWritesWith = "disk full";
  d.form().CmdGenerate.click();
  ASSERT_EQ(d.platform.boxes.size(), 1u);
  EXPECT_EQ(d.platform.boxes[0].title, "clavo");
  EXPECT_EQ(d.platform.ended, ExitStatus::HandOffFailed);
}

TEST(MemoryCancel, WritesTheCancelMarkerAndEnds) {
  StartedDialog d;
  // Clearing the files first shows that Cancel itself writes the marker, not start-up.
  d.platform.files.clear();
  d.form().CmdCancel.click();
  EXPECT_EQ(Generated(d), kCancelled);
  EXPECT_EQ(d.platform.ended, ExitStatus::Done);

  StartedDialog failing;
  failing.platform.failWritesWith = "read-only folder";
  failing.form().CmdCancel.click();
  EXPECT_EQ(failing.platform.ended, ExitStatus::HandOffFailed);
}

}  // namespace
