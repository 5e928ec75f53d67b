/*
 * Sets up the FIFO dialog when it opens. It fixes the bounds of depth and data width, fills both
 * lists from those bounds, picks the defaults and attaches the field rules. The default depth goes
 * through CboMemoryDepth_Change, so the state follows the shown text. The cancel marker is written
 * last, after the args file path is known.
 */
#include "fifodialog/form_load.h"

#include <string>

#include "fifodialog/field_handlers.h"
#include "rules/field_rules.h"
#include "rules/handoff_file.h"

namespace fifodialog {

void Form_Load(FifoDialogModel& dialog) {
  auto& state = dialog.state;
  auto& form = dialog.form;
  form.move(4000, 1400);
  state.ReservedName = "FIFO";
  state.ComponentName = "";
  state.ArgsFilePath = rules::ArgsFilePathFor(dialog.platform.CommandLineText());
  state.MaxDepth = 256;
  state.MinDepth = 16;
  state.MaxDataWidth = 80;
  state.MinDataWidth = 4;
  state.ErrorColor = toolkit::kRed;
  state.NormalColor = toolkit::kSystemWindowText;
  FillDepthPowerTable(dialog);
  // Sixteen entries, 16 through 256, so entry k is the depth 16 * k, which matches DepthPowerTable
  // index k - 1.
  for (int depth = state.MinDepth; depth <= state.MaxDepth; depth += 16) {
    form.CboMemoryDepth.addItem(std::to_string(depth));
  }
  // Index 1 is the depth 32.
  form.CboMemoryDepth.setText(form.CboMemoryDepth.items()[1]);
  CboMemoryDepth_Change(dialog);
  for (int width = state.MinDataWidth; width <= state.MaxDataWidth; ++width) {
    form.CboDataWidth.addItem(std::to_string(width));
  }
  form.OptSinglePortRAM.select();
  // Index 12 is the width 4 + 12 = 16.
  form.CboDataWidth.setText(form.CboDataWidth.items()[12]);
  form.TxtComponentName.setText("");
  for (toolkit::Control* field : {&form.TxtComponentName, &form.CboMemoryDepth, &form.CboDataWidth}) {
    field->setForeColor(toolkit::kBlack);
  }
  form.TxtComponentName.setRule(rules::ComponentNameRule(state.ReservedName));
  form.CboDataWidth.setRule(rules::WidthRule(state.MinDataWidth, state.MaxDataWidth));
  rules::WriteCancelledFile(dialog.platform, kAppTitle, state.ArgsFilePath);
}

void FillDepthPowerTable(FifoDialogModel& dialog) {
  // For example, index 2 is the depth 48 and gives 6, because 64 = 2^6 is the smallest power of
  // two not below 48.
  dialog.state.DepthPowerTable = {4, 5, 6, 6, 7, 7, 7, 7, 8, 8, 8, 8, 8, 8, 8, 8};
}

}  // namespace fifodialog
