// The command line shared by the four programs:
//   PROGRAM FOLDER                                   host mode: the window
//   PROGRAM -- FOLDER                                host mode, for a folder whose name starts with "-"
//   PROGRAM --batch [--json] [ACTION ...] FOLDER     batch mode: no window
//   PROGRAM --help | --version
// In host mode the folder is the whole rest of the command line, whatever it
// holds; only a first argument that starts with "-" is read as an option. An
// empty folder is no folder.
#pragma once

#include <string>
#include <vector>

#include "toolkit/dialog.h"

namespace programs {

// Runs host mode on the folder and returns the exit status: the programs
// start the window program in their place (StartWindowProgram), which opens
// the window in process (qtfrontend::RunHost).
using HostMode = int (*)(int argc, char** argv, const std::string& programName, const std::string& folder,
                         const toolkit::DialogFactory& makeDialog);

// Returns the exit status. No exception leaves it: an unexpected one is
// reported on standard error and ends the program with status Unexpected,
// the hand-off file left as it was.
int RunDialogProgram(int argc, char** argv, const std::string& programName, const toolkit::DialogFactory& makeDialog,
                     HostMode runHost);
// The same for the program of that name among programs (a part of the registry).
int RunDialogProgram(int argc, char** argv, const std::vector<toolkit::DialogProgram>& programs,
                     const std::string& programName, HostMode runHost);

// The program of that name, or nullptr.
const toolkit::DialogProgram* FindProgram(const std::vector<toolkit::DialogProgram>& programs, const std::string& name);

}  // namespace programs
