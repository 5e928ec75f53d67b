// "Load Init Values...": the user picks a memory file (a coefficient file, a
// memory initialization file or memory text), and the reader its name's
// extension chooses carries it into the dialog when it is clean.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "coe/coe_reader.h"
#include "memformats/memory_file_reader.h"
#include "memorymodel/memory_dialog_model.h"

namespace initvalues {

// What reads a memory file for the dialog: the dialog's own chooses by the
// file name's extension (memformats::ReadMemoryFile); memfile may give another.
using MemoryFileReader =
    std::function<std::optional<coe::CoeFileContents>(const memread::ReadContext&, const memread::MessageSink&)>;

// Shows the file-open dialog; a cancelled dialog or an empty name does
// nothing, a missing file is reported, any other path is remembered in
// CoeFileName and read. A failure to open or read the file is reported in one
// box. CoeFileName is set before the file is read, so after a file that is
// rejected or cannot be read it names that file, not the one whose values
// stay loaded.
void CmdLoadInitValues_Click(memorymodel::MemoryDialogModel& dialog,
                             const MemoryFileReader& read = memformats::ReadMemoryFile);

// Reads the file with the reader given, by default the one its extension
// chooses, and, when nothing failed, applies it to the dialog. Returns whether
// it was applied. Throws what the reader throws.
bool ParseMemCoeFile(memorymodel::MemoryDialogModel& dialog, const std::string& localFilename,
                     const MemoryFileReader& read = memformats::ReadMemoryFile);

}  // namespace initvalues
