// Reading a memory file the way the memory dialog does: the real dialog, on a
// platform of memfile's own, starts up, gets the fields, and loads the file
// through "Load Init Values...", which memfile has read firmware images and
// any format it is told. Nothing is ever written: the platform's file
// replacement does nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "memfile/command_line.h"
#include "memformats/file_format.h"
#include "memorymodel/memory_dialog_state.h"
#include "toolkit/file_message.h"

namespace memfile {

struct FileReading {
  std::string path;                                // the file the dialog read
  const memformats::FileFormat* format = nullptr;  // the format it read it as; none when it read none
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
// folder" or "is not a regular file". The dialog reads the file with the
// reader of the format chosen (by default the one its extension names among
// all formats, firmware images too, else a coefficient file) and the layout
// chosen for a firmware image; all else is the dialog's own.
FileReading ReadThroughTheDialog(const std::string& path, const DialogFields& fields, const FileChoices& choices);

}  // namespace memfile
