// Whether the dialog's fields still agree with the header of the loaded
// coefficient file, shown in the file label.
#pragma once

#include "memorymodel/memory_dialog_model.h"

namespace initvalues {

// The label shows the file's path, prefixed with "Modified " and in the error
// colour once a field differs from a value the file stated. Runs after every
// field change once a file has been loaded.
void CheckForDifferencesFromFileValues(memorymodel::MemoryDialogModel& dialog);

}  // namespace initvalues
