/*
 * Keeps the dialog's state in step with its fields: each change handler copies the field's text
 * into state, colours and marks the field by the rules' judgement, and ends by comparing with the
 * loaded file's header. An address-width change rebuilds the depth list, and rebuilding a usable
 * list fires the list's own Change, so the stored depth follows. Click handlers share their
 * field's change handling, and key presses are filtered with a beep on refusal.
 */
#include "memdialog/field_handlers.h"

#include "initvalues/check_init_values.h"
#include "initvalues/file_comparison.h"
#include "memorymodel/depth_list.h"
#include "rules/field_rules.h"

namespace memdialog {

using memorymodel::MemoryDialogModel;

namespace {

void CompareWithFileOnceLoaded(MemoryDialogModel& dialog) {
  // Before any file is loaded there is no header to compare with, so field changes cause no
  // difference check.
  if (dialog.state.InitValuesLoaded) initvalues::CheckForDifferencesFromFileValues(dialog);
}

void RejectNonDigitKey(MemoryDialogModel& dialog, int& keyAscii) {
  // The rules decide from keyAscii alone; the handler only adds the beep.
  if (rules::RejectWidthKey(keyAscii)) dialog.platform.Beep();
}

}  // namespace

void TxtComponentName_Change(MemoryDialogModel& dialog) {
  auto& state = dialog.state;
  auto& box = dialog.form.TxtComponentName;
  state.ComponentName = box.text();
  // An emptied name is not judged, so the box keeps the colour it had.
  if (!state.ComponentName.empty()) {
    const bool kosher = rules::KosherComponentName(state.ComponentName, state.ReservedName);
    box.setForeColor(kosher ? state.NormalColor : state.ErrorColor);
    box.setInvalid(!kosher);
  }
  CompareWithFileOnceLoaded(dialog);
}

void TxtComponentName_KeyPress(MemoryDialogModel& dialog, int& keyAscii) {
  if (rules::RejectComponentNameKey(dialog.state.ComponentName, keyAscii)) dialog.platform.Beep();
}

void CboAddressWidth_Change(MemoryDialogModel& dialog) {
  auto& state = dialog.state;
  auto& box = dialog.form.CboAddressWidth;
  state.AddressWidth = box.text();
  if (memorymodel::IsUsableAddressWidth(state.AddressWidth, state.MinAddressWidth, state.MaxAddressWidth)) {
    box.setForeColor(state.NormalColor);
    box.setInvalid(false);
    // Rebuilding the depth list for a usable width also selects its largest depth and updates
    // state.Depth through the list's Change.
    SetupGoodDepth(dialog);
  } else {
    box.setForeColor(state.ErrorColor);
    box.setInvalid(true);
    // An unusable width leaves only the "---" entry in the depth list.
    SetupBadDepth(dialog);
  }
  CompareWithFileOnceLoaded(dialog);
}

void CboAddressWidth_Click(MemoryDialogModel& dialog) {
  CboAddressWidth_Change(dialog);
}

void CboAddressWidth_KeyPress(MemoryDialogModel& dialog, int& keyAscii) {
  RejectNonDigitKey(dialog, keyAscii);
}

void CboDataWidth_Change(MemoryDialogModel& dialog) {
  auto& state = dialog.state;
  auto& box = dialog.form.CboDataWidth;
  state.DataWidth = box.text();
  // An empty data width returns before any judgement, so neither the width check nor the header
  // comparison runs.
  if (state.DataWidth.empty()) return;
  const bool kosher = rules::KosherDataWidth(state.DataWidth, state.MinDataWidth, state.MaxDataWidth);
  box.setForeColor(kosher ? state.NormalColor : state.ErrorColor);
  box.setInvalid(!kosher);
  // The loaded values are judged again, since a narrower width can make some of them too wide.
  initvalues::CheckInitValues(dialog);
  CompareWithFileOnceLoaded(dialog);
}

void CboDataWidth_Click(MemoryDialogModel& dialog) {
  CboDataWidth_Change(dialog);
}

void CboDataWidth_KeyPress(MemoryDialogModel& dialog, int& keyAscii) {
  RejectNonDigitKey(dialog, keyAscii);
}

void CboDepth_Change(MemoryDialogModel& dialog) {
  dialog.state.Depth = dialog.form.CboDepth.text();
  CompareWithFileOnceLoaded(dialog);
}

void CboDepth_Click(MemoryDialogModel& dialog) {
  CboDepth_Change(dialog);
}

void SetupBadDepth(MemoryDialogModel& dialog) {
  auto& list = dialog.form.CboDepth;
  list.clear();
  list.addItem(memorymodel::kNoDepth);
  list.setText(memorymodel::kNoDepth);
}

void SetupGoodDepth(MemoryDialogModel& dialog) {
  const auto& state = dialog.state;
  auto& list = dialog.form.CboDepth;
  list.clear();
  const auto entries = memorymodel::DepthEntriesFor(state.AddressWidth, state.MinAddressWidth, state.MaxAddressWidth);
  for (const auto& entry : entries) list.addItem(entry);
  // entries.back() is the largest depth; an empty list leaves the text as cleared.
  if (!entries.empty()) list.setText(entries.back());
  // The depth list has no change event of its own; the dialog wires this one.
  list.Change();
}

}  // namespace memdialog
