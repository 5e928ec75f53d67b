// The command line of a dialog program as its parser reads it and --help
// lists it: the options of every dialog program and the batch actions the
// dialog declares, in the order --help lists them, then FOLDER.
#pragma once

#include "frontend/batch/command_line_parser.h"
#include "toolkit/dialog.h"

namespace batch {

void DefineDialogOptions(CommandLineParser& parser, toolkit::Dialog& dialog);

}  // namespace batch
