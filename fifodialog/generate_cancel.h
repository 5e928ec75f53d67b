// The two ways the FIFO dialog ends with a result for the host.
#pragma once

#include "fifodialog/fifo_dialog_model.h"

namespace fifodialog {

// Judges the name and the data width again. Any failure: one box listing
// them all, and the dialog stays open. Otherwise writes the six-line hand-off
// form and ends the program.
void CmdGenerate_Click(FifoDialogModel& dialog);

// Writes the cancel marker and ends the program.
void CmdCancel_Click(FifoDialogModel& dialog);

}  // namespace fifodialog
