// "Show Init Values...": the loaded values up to the depth, 48 to a box, with
// the marks of the last width check.
#pragma once

#include "memorymodel/memory_dialog_model.h"

namespace initvalues {

void CmdShowInitValues_Click(memorymodel::MemoryDialogModel& dialog);

}  // namespace initvalues
