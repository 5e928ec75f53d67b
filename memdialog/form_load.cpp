/*
 * Sets up the dialog before it is shown: the width limits, colours and width tables come first,
 * because setting the default fields runs the same change handlers typing does and those judge
 * against them. The fields then get their rules and colours, and the cancel marker is written
 * last.
 */
#include "memdialog/form_load.h"

#include "rules/field_rules.h"
#include "rules/handoff_file.h"
#include "rules/number_text.h"

namespace memdialog {

void Form_Load(memorymodel::MemoryDialogModel& dialog) {
  auto& state = dialog.state;
  auto& form = dialog.form;
  form.move(4000, 1400);
  state.ReservedName = dialog.variant.ReservedName;
  state.ComponentName = "";
  state.ArgsFilePath = rules::ArgsFilePathFor(dialog.platform.CommandLineText());
  state.MaxAddressWidth = 8;
  state.MinAddressWidth = 4;
  state.MaxDataWidth = 31;
  state.MinDataWidth = 2;
  state.ErrorColor = toolkit::kRed;
  state.NormalColor = toolkit::kSystemWindowText;
  state.GrayColor = toolkit::kLightGray;
  // The width tables must be filled before the first data-width change below, which runs the value
  // check against them.
  rules::FillSignedLimit(state.WidthTables);
  rules::FillSignedLimitDigits(state.WidthTables);
  rules::FillUnsignedMaxValue(state.WidthTables);
  rules::FillUnsignedMaxDigits(state.WidthTables);
  rules::FillHexMaxValue(state.WidthTables);
  rules::FillHexDigitCount(state.WidthTables);
  form.CmdShowInitValues.setEnabled(false);
  form.LblFilename.setCaption(dialog.variant.NoFileCaption);
  // Every slot starts as "0" in the form the dialog stores values in.
  state.InitValues.fill(rules::TruncateLeadingZerosAndSpaces("0"));

  // The address widths 4 to 8 become the entries "4" to "8", so index 1 is "5".
  for (int width = state.MinAddressWidth; width <= state.MaxAddressWidth; ++width) {
    form.CboAddressWidth.addItem(std::to_string(width));
  }
  form.CboAddressWidth.setText(form.CboAddressWidth.items()[1]);  // "5": depth list "32"
  // The data widths 2 to 31 become the entries "2" to "31", so index 6 is "8".
  for (int width = state.MinDataWidth; width <= state.MaxDataWidth; ++width) {
    form.CboDataWidth.addItem(std::to_string(width));
  }
  form.CboDataWidth.setText(form.CboDataWidth.items()[6]);  // "8"
  form.TxtComponentName.setText("");

  // Black, not NormalColor: start-up overrides the colour the change handling gave.
  form.TxtComponentName.setForeColor(toolkit::kBlack);
  form.CboAddressWidth.setForeColor(toolkit::kBlack);
  form.CboDataWidth.setForeColor(toolkit::kBlack);
  // The rules are set after the defaults, so they judge only what is typed or pasted later.
  form.TxtComponentName.setRule(rules::ComponentNameRule(state.ReservedName));
  form.CboAddressWidth.setRule(rules::WidthRule(state.MinAddressWidth, state.MaxAddressWidth));
  form.CboDataWidth.setRule(rules::WidthRule(state.MinDataWidth, state.MaxDataWidth));

  // Written at start-up to the same ArgsFilePath Generate writes to, so the file holds the cancel
  // marker until Generate or Cancel replaces it.
  rules::WriteCancelledFile(dialog.platform, dialog.variant.AppTitle, state.ArgsFilePath);
}

}  // namespace memdialog
