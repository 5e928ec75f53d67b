// Start-up of the memory dialog: bounds, colours, tables and default fields,
// set through the same change handling typing runs; the cancel marker last.
#pragma once

#include "memorymodel/memory_dialog_model.h"

namespace memdialog {

// The form's controls must already be wired to their procedures.
void Form_Load(memorymodel::MemoryDialogModel& dialog);

}  // namespace memdialog
