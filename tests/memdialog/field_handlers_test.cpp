/*
 * Drives the memory dialog's field handlers on a fresh StartedDialog per test, whose start-up has
 * already set address width 5 and data width 8. Each test changes the form's controls, by setText,
 * pick, pressKey or Retype's key-by-key typing, and then reads the dialog state, the control
 * colours and invalid flags, the depth list, the warning frame and the file label. Setting one
 * field can run another's handler: an address width change refills the depth list, clicks it and
 * runs its change.
 */
#include "memdialog/field_handlers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coe/coe_image.h"
#include "initvalues/apply_memory_image.h"
#include "tests/memdialog/coe_contents.h"
#include "tests/memdialog/started_dialog.h"

namespace {

using memtest::StartedDialog;
using toolkit::kRed;
using toolkit::kSystemWindowText;
using Entries = std::vector<std::string>;

// Each depth entry is a multiple of 16 above half of two to the address width, up to that power:
// width 7 gives 80 through 128 and width 5 gives only 32. A width the rule refuses leaves the
// single entry "---" and a red field.
TEST(MemoryFieldHandlers, TheDepthListFollowsTheAddressWidth) {
  struct Case {
    std::string addressWidth;
    Entries entries;
    toolkit::Color color;
  };
  const Entries bad = {"---"};
  const Case cases[] = {
      {"4", {"16"}, kSystemWindowText},
      {"5", {"32"}, kSystemWindowText},
      {"6", {"48", "64"}, kSystemWindowText},
      {"7", {"80", "96", "112", "128"}, kSystemWindowText},
      {"8", {"144", "160", "176", "192", "208", "224", "240", "256"}, kSystemWindowText},
      {"06", {"48", "64"}, kSystemWindowText},
      {"6 ", {"48", "64"}, kSystemWindowText},  // blanks do not count, as the width rule reads it
      {"", bad, kRed},
      {"3", bad, kRed},
      {"9", bad, kRed},
      {"abc", bad, kRed},
      // Pasted texts that pass the width rule but are no whole number name no depth list.
      {"4.5", bad, kRed},
      {"5x", bad, kRed},
  };
  for (const auto& c : cases) {
    StartedDialog d;
    // A throwaway text first makes the case's text differ from the field's current one, even for
    // "5", the start-up value.
    d.form().CboAddressWidth.setText("x");
    d.form().CboAddressWidth.setText(c.addressWidth);
    EXPECT_EQ(d.state().AddressWidth, c.addressWidth);
    EXPECT_EQ(d.form().CboDepth.items(), c.entries) << c.addressWidth;
    // Text and state both take the last, largest entry, or "---" when the width is refused.
    EXPECT_EQ(d.form().CboDepth.text(), c.entries.back()) << c.addressWidth;
    EXPECT_EQ(d.state().Depth, c.entries.back()) << c.addressWidth;
    EXPECT_EQ(d.form().CboAddressWidth.foreColor(), c.color) << c.addressWidth;
  }
}

// Picking 48 holds only until the address width changes; coming back to 6 refills the list and
// selects 64, not the picked 48.
TEST(MemoryFieldHandlers, AnAddressWidthChangeThrowsAwayThePickedDepth) {
  StartedDialog d;
  d.Retype(d.form().CboAddressWidth, "6");
  d.form().CboDepth.pick(0);
  EXPECT_EQ(d.state().Depth, "48");
  d.Retype(d.form().CboAddressWidth, "7");
  d.Retype(d.form().CboAddressWidth, "6");
  EXPECT_EQ(d.state().Depth, "64");
}

// The control's own Click and Change are wrapped so that the order of the two handlers, and what
// the click sees, is recorded.
TEST(MemoryFieldHandlers, SetupGoodDepthClicksTheLargestEntryThenRunsTheChange) {
  StartedDialog d;
  auto& depth = d.form().CboDepth;
  std::vector<std::string> events;
  // The originals are copied before being replaced, so that each wrapper can still run them.
  const auto click = depth.Click;
  const auto change = depth.Change;
  depth.Click = [&] {
    events.push_back("click on " + depth.text() + " of " + std::to_string(depth.items().size()));
    click();
    events.push_back("click done, Depth " + d.state().Depth);
  };
  depth.Change = [&] {
    events.push_back("change");
    change();
  };
  // The address width items are "4" through "8", so index 3 picks 7, whose list has four entries
  // ending at 128.
  d.form().CboAddressWidth.pick(3);  // "7"
  EXPECT_EQ(events, (std::vector<std::string>{"click on 128 of 4", "click done, Depth 128", "change"}));

  events.clear();
  // A refused width still clicks the one-entry "---" list, but no change follows.
  d.form().CboAddressWidth.setText("");
  EXPECT_EQ(events, (std::vector<std::string>{"click on --- of 1", "click done, Depth ---"}));
}

// A refused address width sets Depth to "---" without turning the warning frame red; the data
// width handler is the one that reds it here.
TEST(MemoryFieldHandlers, AnInvalidAddressWidthLeavesTheRimUntilTheDataWidthChanges) {
  StartedDialog d;
  d.Retype(d.form().CboAddressWidth, "9");
  EXPECT_EQ(d.state().Depth, "---");
  EXPECT_EQ(d.form().FrameWarning.backColor(), toolkit::kLightGray);
  d.Retype(d.form().CboDataWidth, "9");
  EXPECT_EQ(d.form().FrameWarning.backColor(), kRed);
}

// Names are red when they begin with a digit or match the reserved name in any case; "_9" passes.
TEST(MemoryFieldHandlers, FieldsAreColouredByTheirRuleAndAnEmptiedFieldKeepsItsColour) {
  StartedDialog d;
  auto& name = d.form().TxtComponentName;
  struct Case {
    std::string name;
    toolkit::Color color;
  };
  const Case names[] = {
      {"ram1", kSystemWindowText}, {"9ram", kRed}, {"CLAVO", kRed}, {"clavo", kRed}, {"_9", kSystemWindowText}};
  for (const auto& c : names) {
    name.setText(c.name);
    EXPECT_EQ(name.foreColor(), c.color) << c.name;
  }
  // Emptying the field right after the valid "_9" keeps the normal colour; emptying it after "9"
  // below keeps red.
  name.setText("");
  EXPECT_EQ(d.state().ComponentName, "");
  EXPECT_EQ(name.foreColor(), toolkit::kSystemWindowText);
  name.setText("9");
  name.setText("");
  EXPECT_EQ(name.foreColor(), kRed);

  // The data width behaves alike: an empty text keeps the red left by 40.
  auto& width = d.form().CboDataWidth;
  width.setText("40");
  EXPECT_EQ(width.foreColor(), kRed);
  width.setText("");
  EXPECT_EQ(d.state().DataWidth, "");
  EXPECT_EQ(width.foreColor(), kRed);
  width.setText("31");
  EXPECT_EQ(width.foreColor(), kSystemWindowText);
}

// The flag the window reads for "invalid value": set with the error colour,
// cleared with the normal one, kept by an emptied name or data width.
TEST(MemoryFieldHandlers, EachFieldIsFlaggedInvalidWhileItShowsTheErrorColour) {
  struct Case {
    const char* field;
    std::string text;
    bool invalid;
  };
  // The cases run in order on one dialog, so each empty text follows a refused one and inherits
  // its invalid flag.
  const Case cases[] = {
      {"TxtComponentName", "9ram", true}, {"TxtComponentName", "", true}, {"TxtComponentName", "ram1", false},
      {"CboAddressWidth", "9", true},     {"CboAddressWidth", "", true},  {"CboAddressWidth", "6", false},
      {"CboDataWidth", "40", true},       {"CboDataWidth", "", true},     {"CboDataWidth", "31", false},
  };
  StartedDialog d;
  for (const auto& c : cases) {
    auto& field = *d.form().find(c.field);
    field.setText(c.text);
    EXPECT_EQ(field.invalid(), c.invalid) << c.field << " \"" << c.text << '"';
    EXPECT_EQ(field.foreColor() == kRed, c.invalid) << c.field << " \"" << c.text << '"';
  }
}

// A data width above 31 still checks the values at 31 bits: 4294967295 needs 32 bits and is
// marked, while 2147483647 is two to the 31st less one and fits unsigned.
TEST(MemoryFieldHandlers, AnOutOfRangeDataWidthIsStillCheckedAtItsClampedWidth) {
  StartedDialog d;
  d.state().InitValues[0] = "4294967295";  // 32 bits
  d.form().CboDataWidth.setText("40");
  EXPECT_EQ(d.state().InitValueMarks[0], " *");
  d.state().InitValues[0] = "2147483647";  // 31 bits
  d.form().CboDataWidth.setText("41");
  EXPECT_EQ(d.state().InitValueMarks[0], "");
  EXPECT_EQ(d.form().FrameWarning.backColor(), toolkit::kLightGray);
}

// Though 300 does not fit 8 bits, emptying the width leaves it unmarked and the frame gray.
TEST(MemoryFieldHandlers, EmptyingTheDataWidthRunsNoCheck) {
  StartedDialog d;
  d.state().InitValues[0] = "300";
  d.form().CboDataWidth.setText("");
  EXPECT_EQ(d.state().InitValueMarks[0], "");
  EXPECT_EQ(d.form().FrameWarning.backColor(), toolkit::kLightGray);
}

// pressKey returns the key when accepted and 0 when refused; each refusal adds one beep.
TEST(MemoryFieldHandlers, KeystrokesAreFilteredWithABeep) {
  StartedDialog d;
  struct Case {
    toolkit::Control* field;
    std::string stored;
    int key;
    bool accepted;
  };
  auto* name = &d.form().TxtComponentName;
  auto* address = &d.form().CboAddressWidth;
  auto* data = &d.form().CboDataWidth;
  // The widths take digits and backspace only; the name stops at eight characters, where only
  // backspace still passes, and refuses a blank even when empty.
  const Case cases[] = {
      {address, "5", '7', true},      {address, "5", 'a', false},
      {address, "5", ' ', false},     {data, "8", '-', false},
      {data, "8", '.', false},        {data, "8", toolkit::kBackspace, true},
      {name, "abcdefg", 'h', true},   {name, "abcdefgh", 'i', false},
      {name, "abcdefgh", '_', false}, {name, "abcdefgh", toolkit::kBackspace, true},
      {name, "", '-', true},          {name, "", ' ', false},
  };
  for (const auto& c : cases) {
    c.field->setText(c.stored);
    // Beeps are counted before the key so that only this key's beep is compared.
    const int beeps = d.platform.beeps;
    const int received = c.field->pressKey(c.key);
    EXPECT_EQ(received, c.accepted ? c.key : 0) << c.field->name() << " " << c.stored << " " << c.key;
    EXPECT_EQ(d.platform.beeps - beeps, c.accepted ? 0 : 1) << c.field->name() << " " << c.key;
  }
}

// Until a file is loaded, edits leave the no-file caption in place.
TEST(MemoryFieldHandlers, TheFileLabelIsComparedOnlyOnceAFileIsLoaded) {
  StartedDialog d;
  auto& label = d.form().LblFilename;
  d.Retype(d.form().TxtComponentName, "other");
  d.Retype(d.form().CboAddressWidth, "9");
  EXPECT_EQ(label.caption(), "no init values read - will default to all 0's");

  auto contents = memtest::Contents("64");
  contents.compName = memtest::Stated("COMPNAME", "Rom16");
  contents.addressWidth = memtest::Stated("ADDRESSWIDTH", "6");
  contents.depth = memtest::Stated("DEPTH", "64");
  // The label's path comes from CoeFileName, as the next test shows by changing only that field.
  d.state().CoeFileName = "/data/rom16.coe";
  ASSERT_TRUE(initvalues::ApplyMemoryImage(d.model(), coe::ImageOf(contents), "/data/rom16.coe"));
  EXPECT_EQ(label.caption(), "/data/rom16.coe");

  // The comparison keeps case: "ROM16" differs from the file's "Rom16" and shows the Modified
  // caption in red.
  d.Retype(d.form().TxtComponentName, "ROM16");
  EXPECT_EQ(label.caption(), "Modified /data/rom16.coe");
  EXPECT_EQ(label.foreColor(), kRed);
  d.Retype(d.form().TxtComponentName, "Rom16");
  EXPECT_EQ(label.caption(), "/data/rom16.coe");
  EXPECT_EQ(label.foreColor(), kSystemWindowText);

  // The depth list returns to its largest entry, which is the file's depth here ...
  d.form().CboDepth.pick(0);
  // Picking 48 differs from the file's DEPTH of 64.
  EXPECT_EQ(label.caption(), "Modified /data/rom16.coe");
  d.form().CboAddressWidth.setText("7");
  d.form().CboAddressWidth.setText("6");
  EXPECT_EQ(label.caption(), "/data/rom16.coe");
  // ... and a data width the file did not state is never compared.
  d.Retype(d.form().CboDataWidth, "12");
  EXPECT_EQ(label.caption(), "/data/rom16.coe");
}

// The characters over 35 are cut from inside the folder name and replaced by "...". For example,
// path36 loses the one letter "o", and the nine characters of "Modified " cost path35 nine
// letters. Either way the caption runs to 38 characters.
TEST(MemoryFieldHandlers, TheFileLabelShowsAtMost35Characters) {
  StartedDialog d;
  const std::string path35 = "/data/abcdefghijklmnopqrstu/rom.coe";
  const std::string path36 = "/data/abcdefghijklmnopqrstuv/rom.coe";
  ASSERT_EQ(path35.size(), 35u);
  auto contents = memtest::Contents("32");
  contents.compName = memtest::Stated("COMPNAME", "rom");
  d.state().CoeFileName = path35;
  ASSERT_TRUE(initvalues::ApplyMemoryImage(d.model(), coe::ImageOf(contents), path35));
  auto& label = d.form().LblFilename;
  EXPECT_EQ(label.caption(), path35);

  d.form().TxtComponentName.setText("rom2");
  EXPECT_EQ(label.caption(), "Modified /data/abcde...opqrstu/rom.coe");

  d.state().CoeFileName = path36;
  d.form().TxtComponentName.setText("rom");
  EXPECT_EQ(label.caption(), "/data/abcdefghijklmn...pqrstuv/rom.coe");
}

}  // namespace
