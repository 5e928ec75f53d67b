// The three commands. Each reads its files through the dialog, writes to out,
// and returns the exit status: 0 when every file loaded, 1 when any was
// refused (its messages printed), 3 when convert could not write OUT.
#pragma once

#include <ostream>

#include "memfile/command_line.h"

namespace memfile {

// Problems as "FILE:LINE: message", and "FILE: ok (SHAPE)" for a clean file;
// with --json one object a line per file.
int RunCheck(const CommandLine& line, std::ostream& out);

// "FILE: SHAPE", then a table of every address within the depth.
int RunShow(const CommandLine& line, std::ostream& out);

// Writes IN's contents to OUT in the format OUT's extension names, replacing
// OUT whole or not at all, and says nothing more; IN's messages and a failure
// to write go to err.
int RunConvert(const CommandLine& line, std::ostream& err);

}  // namespace memfile
