// Carrying a clean memory file into the memory dialog.
#pragma once

#include <string>

#include "memorymodel/memory_dialog_model.h"
#include "memread/memory_image.h"

namespace initvalues {

// Fills the initialization values, then sets the fields the file states
// (their change handling runs nested and sees the previous load's file values
// for the fields not yet set) and selects the depth, shows the file name,
// re-runs the width check and enables "Show Init Values...". When the depth is
// not an entry of the depth list its address width gives, says so and applies
// nothing. Returns whether the file was applied.
bool ApplyMemoryImage(memorymodel::MemoryDialogModel& dialog, const memread::MemoryImage& image,
                      const std::string& localFilename);

}  // namespace initvalues
