// The reactions of the memory dialog's four fields: each change stores the
// field's text, judges and colours it, keeps the depth list in step with the
// address width, re-runs the width check on a data-width change and, once a
// file is loaded, the comparison with the file's header. Key presses in the
// fields are filtered before the field takes them.
#pragma once

#include "memorymodel/memory_dialog_model.h"

namespace memdialog {

void TxtComponentName_Change(memorymodel::MemoryDialogModel& dialog);
void TxtComponentName_KeyPress(memorymodel::MemoryDialogModel& dialog, int& keyAscii);

void CboAddressWidth_Change(memorymodel::MemoryDialogModel& dialog);
void CboAddressWidth_Click(memorymodel::MemoryDialogModel& dialog);
void CboAddressWidth_KeyPress(memorymodel::MemoryDialogModel& dialog, int& keyAscii);

void CboDataWidth_Change(memorymodel::MemoryDialogModel& dialog);
void CboDataWidth_Click(memorymodel::MemoryDialogModel& dialog);
void CboDataWidth_KeyPress(memorymodel::MemoryDialogModel& dialog, int& keyAscii);

void CboDepth_Change(memorymodel::MemoryDialogModel& dialog);
void CboDepth_Click(memorymodel::MemoryDialogModel& dialog);

// Rebuild the depth list: the entries of a usable address width with the
// largest selected, or the single entry "---".
void SetupGoodDepth(memorymodel::MemoryDialogModel& dialog);
void SetupBadDepth(memorymodel::MemoryDialogModel& dialog);

}  // namespace memdialog
