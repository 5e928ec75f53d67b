// What memfile warns about in a file the dialog loads: values too wide for
// the data width, and values of a coefficient file past its depth.
#pragma once

#include <string>
#include <vector>

#include "memfile/dialog_reading.h"
#include "toolkit/file_message.h"

namespace memfile {

// The warnings about the file, none for a file not loaded; addresses are
// listed as hexadecimal runs ("20–3F, 41").
std::vector<toolkit::FileMessage> LoadWarnings(const std::string& path, const FileReading& reading);

}  // namespace memfile
