// The four commands. Each reads its files through the dialog, writes to out,
// and returns the exit status: 0 when every file loaded, 1 when any was
// refused (its messages printed) or diff found a difference, 3 when convert
// could not write OUT.
#pragma once

#include <ostream>

#include "memfile/command_line.h"
#include "memfile/file_source.h"

namespace memfile {

// Problems as "FILE:LINE: message", and "FILE: ok (SHAPE)" for a clean file;
// with --json one object a line per file.
int RunCheck(const CommandLine& line, FileSource& files, std::ostream& out);

// "FILE: SHAPE", then a table of every address within the depth; with --json
// the object check --json prints.
int RunShow(const CommandLine& line, FileSource& files, std::ostream& out);

// Writes IN's contents to OUT in the format --to or OUT's extension names,
// replacing OUT whole or not at all (or to out for "-"), and says nothing
// more; IN's messages and a failure to write go to err.
int RunConvert(const CommandLine& line, FileSource& files, std::ostream& out, std::ostream& err);

// "ADDR: A-value B-value" for the first differences, then the count of the
// rest; nothing when A and B hold the same values. With --json one object.
int RunDiff(const CommandLine& line, FileSource& files, std::ostream& out);

}  // namespace memfile
