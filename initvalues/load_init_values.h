// "Load Init Values...": the user picks a memory file of any format of the
// table (memformats/file_format.h), and the reader its name's extension
// chooses carries it into the dialog when it is clean.
#pragma once

#include <string>

#include "memorymodel/memory_dialog_model.h"

namespace initvalues {

// Shows the file-open dialog; a cancelled dialog or an empty name does
// nothing, a missing file is reported, any other path is remembered in
// CoeFileName and read. A failure to open or read the file is reported in one
// box. CoeFileName is set before the file is read, so after a file that is
// rejected or cannot be read it names that file, not the one whose values
// stay loaded.
void CmdLoadInitValues_Click(memorymodel::MemoryDialogModel& dialog);

// Reads the file as the format its extension chooses
// (memformats::FormatToRead) and, when nothing failed, applies it to the
// dialog. Returns whether it was applied. Throws what the reader throws.
bool ParseMemCoeFile(memorymodel::MemoryDialogModel& dialog, const std::string& localFilename);

}  // namespace initvalues
