// The width check of the initialization values: every value within the depth
// is judged against the data width, too-wide values are marked, and the rim
// around "Show Init Values..." turns red while any value is too wide.
#pragma once

#include "memorymodel/memory_dialog_model.h"

namespace initvalues {

// 1 when every value within the depth fits the data width in the data-width
// box, else 0 (always 0 while the depth is "---"). Re-marks the slots within
// the depth only; marks above it stay as an earlier check left them.
int CheckInitValues(memorymodel::MemoryDialogModel& dialog);

}  // namespace initvalues
