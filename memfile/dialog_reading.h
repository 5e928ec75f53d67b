// Reading a memory file the way the memory dialog does: the real dialog, on a
// platform of memfile's own, starts up, gets the fields, and loads the file
// through "Load Init Values...". Nothing is ever written: the platform's file
// replacement does nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "memfile/command_line.h"
#include "memorymodel/memory_dialog_state.h"
#include "toolkit/file_message.h"

namespace memfile {

struct FileReading {
  bool loaded = false;
  // The boxes the dialog showed, each as a message about the file, and
  // every message of the reader (a warning about a file that loads among them).
  std::vector<toolkit::FileMessage> messages;
  memorymodel::MemoryDialogState state;  // as the dialog holds it afterwards
};

// A problem with the fields themselves (a depth that is not an entry of the
// depth list the address width gives), found before any file is read.
std::optional<std::string> FieldsProblem(const DialogFields& fields);

// A folder, a pipe or a device is not loaded, with the one message "is a
// folder" or "is not a regular file".
FileReading ReadThroughTheDialog(const std::string& path, const DialogFields& fields);

}  // namespace memfile
