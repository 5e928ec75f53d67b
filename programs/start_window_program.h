// Host mode of the four programs: the window and its libraries live in one
// window program, so that batch mode, --help and --version load none of them.
#pragma once

#include <string>

#include "toolkit/dialog.h"

namespace programs {

// Replaces this process with the window program (same process, standard
// streams and environment), with argv[0] the program's name and the rest of
// the command line unchanged; the window program makes the dialog itself.
// Looks for it next to this program, else where the install puts it. Returns
// only when it cannot start it: then, as where no window can open, the
// hand-off file holds the cancel form, standard error says why, and the
// status is NoDisplay (HandOffFailed when the cancel form could not be written).
int StartWindowProgram(int argc, char** argv, const std::string& programName, const std::string& folder,
                       const toolkit::DialogFactory& makeDialog);

}  // namespace programs
