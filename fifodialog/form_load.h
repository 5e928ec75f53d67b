// Start-up of the FIFO dialog: bounds, colours, the depth power table and
// default fields, set through the same change handling typing runs; the
// cancel marker last.
#pragma once

#include "fifodialog/fifo_dialog_model.h"

namespace fifodialog {

// The form's controls must already be wired to their procedures.
void Form_Load(FifoDialogModel& dialog);

// Entry k - 1 of the table: the exponent of the smallest power of two not
// below the depth 16 * k (k = 1 to 16).
void FillDepthPowerTable(FifoDialogModel& dialog);

}  // namespace fifodialog
