// The reactions of the memory dialog's four fields: each change stores the
// field's text, judges and colours it, keeps the depth list in step with the
// address width, re-runs the width check on a data-width change and, once a
// file is loaded, the comparison with the file's header. Key presses in the
// fields are filtered before the field takes them.
#pragma once

#include "memorymodel/memory_dialog_model.h"

namespace memdialog {

void TxtComponentName_Change(MemoryDialogModel& dialog);
void TxtComponentName_KeyPress(MemoryDialogModel& dialog, int& keyAscii);

void CboAddressWidth_Change(MemoryDialogModel& dialog);
void CboAddressWidth_Click(MemoryDialogModel& dialog);
void CboAddressWidth_KeyPress(MemoryDialogModel& dialog, int& keyAscii);

void CboDataWidth_Change(MemoryDialogModel& dialog);
void CboDataWidth_Click(MemoryDialogModel& dialog);
void CboDataWidth_KeyPress(MemoryDialogModel& dialog, int& keyAscii);

void CboDepth_Change(MemoryDialogModel& dialog);
void CboDepth_Click(MemoryDialogModel& dialog);

// Rebuild the depth list: the entries of a usable address width with the
// largest selected, or the single entry "---".
void SetupGoodDepth(MemoryDialogModel& dialog);
void SetupBadDepth(MemoryDialogModel& dialog);

}  // namespace memdialog
