// The reactions of the FIFO dialog's three fields: each change stores the
// field's text and judges and colours it; a depth change sets the depth's
// power. Key presses in the fields are filtered before the field takes them.
#pragma once

#include "fifodialog/fifo_dialog_model.h"

namespace fifodialog {

void TxtComponentName_Change(FifoDialogModel& dialog);
void TxtComponentName_KeyPress(FifoDialogModel& dialog, int& keyAscii);

void CboDataWidth_Change(FifoDialogModel& dialog);
void CboDataWidth_Click(FifoDialogModel& dialog);
void CboDataWidth_KeyPress(FifoDialogModel& dialog, int& keyAscii);

void CboMemoryDepth_Change(FifoDialogModel& dialog);
void CboMemoryDepth_Click(FifoDialogModel& dialog);

}  // namespace fifodialog
