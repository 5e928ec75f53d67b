// The command line shared by the four programs:
//   PROGRAM FOLDER                                   host mode: the window
//   PROGRAM --batch [--json] [ACTION ...] FOLDER     batch mode: no window
//   PROGRAM --help | --version
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "toolkit/dialog.h"
#include "toolkit/platform.h"

namespace programs {

using DialogFactory = std::function<std::unique_ptr<toolkit::Dialog>(toolkit::Platform&)>;

int RunDialogProgram(int argc, char** argv, const std::string& programName, const DialogFactory& makeDialog);

}  // namespace programs
