// The registry of the dialog programs: every program by its name, with the
// dialog it opens, as the dialogs' libraries declare them. The window program
// holds them all; each program's own entry point (made from dialog_main.cpp.in)
// takes its entry from the part its dialog's library declares, so that it links
// that dialog alone. programs/CMakeLists.txt lists the same programs, one line
// each, for their executables and man pages.
#pragma once

#include <vector>

#include "toolkit/dialog.h"

namespace programs {

// brelt, twinox, clavo, quenta.
const std::vector<toolkit::DialogProgram>& Registry();

}  // namespace programs
