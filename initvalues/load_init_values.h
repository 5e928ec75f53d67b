// "Load Init Values...": the user picks a memory file of any format of the
// table (memformats/file_format.h), and the reader its name's extension
// chooses carries it into the dialog when it is clean.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "memorymodel/memory_dialog_model.h"
#include "memread/memory_image.h"
#include "memread/message_sink.h"
#include "memread/read_context.h"

namespace initvalues {

// What reads a memory file for the dialog: the dialogs' own reader,
// ReadByExtension, or one memfile gives.
using MemoryFileReader =
    std::function<std::optional<memread::MemoryImage>(const memread::ReadContext&, const memread::MessageSink&)>;

// Reads the file as the format its extension chooses (memformats::FormatToRead).
std::optional<memread::MemoryImage> ReadByExtension(const memread::ReadContext& context,
                                                    const memread::MessageSink& sink);

// Shows the file-open dialog; a cancelled dialog or an empty name does
// nothing, a missing file is reported, any other path is remembered in
// CoeFileName and read. A failure to open or read the file is reported in one
// box. CoeFileName is set before the file is read, so after a file that is
// rejected or cannot be read it names that file, not the one whose values
// stay loaded.
void CmdLoadInitValues_Click(memorymodel::MemoryDialogModel& dialog, const MemoryFileReader& read = ReadByExtension);

// Reads the file with the reader given, by default as the format its
// extension chooses, and, when nothing failed, applies it to the dialog.
// Returns whether it was applied. Throws what the reader throws.
// What a reader needs of the dialog: its fields, limits and width tables.
memread::ReadContext DialogReadContext(const memorymodel::MemoryDialogState& state, const std::string& path);

bool ParseMemCoeFile(memorymodel::MemoryDialogModel& dialog, const std::string& localFilename,
                     const MemoryFileReader& read = ReadByExtension);

}  // namespace initvalues
