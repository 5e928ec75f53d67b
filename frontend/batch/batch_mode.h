// The command line when its first argument is an option:
//
//   PROGRAM --batch [--json] [ACTION ...] FOLDER     the dialog without a window
//   PROGRAM --help | --version
//
// The dialog declares the actions (toolkit::BatchAction). The whole command
// line is checked first, the actions tried on a dialog that writes nothing, so
// that a usage error writes nothing. Then start-up runs (it writes the cancel
// marker), then the actions in the order given, each through the same handlers
// as the window, then Generate, or Cancel when --cancel was given. Options may
// also follow FOLDER; after "--" only FOLDER comes, and an empty one is none.
// Any other option without --batch is a usage error that points to --batch.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "toolkit/dialog.h"

namespace batch {

// arguments: the command line byte for byte, arguments[0] the program's path;
// paths and texts reach the dialog unchanged whatever their encoding.
// Returns the exit status. No exception leaves it: an unexpected one is
// reported on err (and as a JSON line with --json) and ends the run with
// status Unexpected, the hand-off file left as it was.
int RunBatch(const std::vector<std::string>& arguments, const std::string& programName,
             const toolkit::DialogFactory& makeDialog, std::ostream& out, std::ostream& err);

}  // namespace batch
