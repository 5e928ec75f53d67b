// Carrying a clean coefficient file into the memory dialog.
#pragma once

#include <string>

#include "coe/coe_reader.h"
#include "memorymodel/memory_dialog_model.h"

namespace initvalues {

// Fills the initialization values, then sets the fields from the file's header
// (their change handling runs nested and sees the previous load's file values
// for the fields not yet set), shows the file name, re-runs the width check and
// enables "Show Init Values...". When the file's depth is not an entry of the
// depth list its address width gives, says so and applies nothing. Returns
// whether the file was applied.
bool ApplyCoeFileContents(memorymodel::MemoryDialogModel& dialog, const coe::CoeFileContents& contents,
                          const std::string& localFilename);

}  // namespace initvalues
