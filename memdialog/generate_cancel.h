// The two ways the memory dialog ends with a result for the host.
#pragma once

#include "memorymodel/memory_dialog_model.h"

namespace memdialog {

// Judges every field again and runs the width check. Any failure: one box
// listing them all, and the dialog stays open. Otherwise writes the 262-line
// hand-off form and ends the program.
void CmdGenerate_Click(memorymodel::MemoryDialogModel& dialog);

// Writes the cancel marker and ends the program.
void CmdCancel_Click(memorymodel::MemoryDialogModel& dialog);

}  // namespace memdialog
