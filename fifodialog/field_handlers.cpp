/*
 * Handles the FIFO dialog's field events. Each change copies the field's text into the state and,
 * when the text is not empty, colours the box by the rules' judgement and marks it invalid or
 * valid. The depth handler looks up the depth's power, and each click handler reruns the change
 * handler so that a picked entry is judged like typed text.
 */
#include "fifodialog/field_handlers.h"

#include <cstddef>

#include "rules/field_rules.h"

namespace fifodialog {

void TxtComponentName_Change(FifoDialogModel& dialog) {
  auto& state = dialog.state;
  auto& box = dialog.form.TxtComponentName;
  state.ComponentName = box.text();
  // An empty field keeps its previous colour and validity.
  if (state.ComponentName.empty()) return;
  const bool kosher = rules::KosherComponentName(state.ComponentName, state.ReservedName);
  box.setForeColor(kosher ? state.NormalColor : state.ErrorColor);
  box.setInvalid(!kosher);
}

void TxtComponentName_KeyPress(FifoDialogModel& dialog, int& keyAscii) {
  // The rules judge the key against the name stored so far; a refused key beeps.
  if (rules::RejectComponentNameKey(dialog.state.ComponentName, keyAscii)) dialog.platform.Beep();
}

void CboDataWidth_Change(FifoDialogModel& dialog) {
  auto& state = dialog.state;
  auto& box = dialog.form.CboDataWidth;
  state.DataWidth = box.text();
  if (state.DataWidth.empty()) return;
  const bool kosher = rules::KosherDataWidth(state.DataWidth, state.MinDataWidth, state.MaxDataWidth);
  box.setForeColor(kosher ? state.NormalColor : state.ErrorColor);
  box.setInvalid(!kosher);
}

void CboDataWidth_Click(FifoDialogModel& dialog) {
  CboDataWidth_Change(dialog);
}

void CboDataWidth_KeyPress(FifoDialogModel& dialog, int& keyAscii) {
  if (rules::RejectWidthKey(keyAscii)) dialog.platform.Beep();
}

void CboMemoryDepth_Change(FifoDialogModel& dialog) {
  auto& state = dialog.state;
  state.MemoryDepth = dialog.form.CboMemoryDepth.text();
  // The list holds only multiples of 16 from 16 to 256, so k is 1 to 16.
  const auto k = static_cast<std::size_t>(rules::LeadingNumberValue(state.MemoryDepth)) / 16;
  if (k >= 1 && k <= state.DepthPowerTable.size()) state.MemoryDepthPower = state.DepthPowerTable[k - 1];
}

void CboMemoryDepth_Click(FifoDialogModel& dialog) {
  CboMemoryDepth_Change(dialog);
}

}  // namespace fifodialog
