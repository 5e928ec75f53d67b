// Batch mode: the dialog without a window, driven by the command line.
//
//   PROGRAM --batch [--json] [ACTION ...] FOLDER
//
// Start-up runs first (it writes the cancel marker), then the actions in the
// order given, each through the same handlers as the window, then Generate,
// or Cancel when --cancel was given.
#pragma once

#include <QStringList>
#include <functional>
#include <iosfwd>
#include <memory>

#include "toolkit/dialog.h"
#include "toolkit/platform.h"

namespace batch {

using DialogFactory = std::function<std::unique_ptr<toolkit::Dialog>(toolkit::Platform&)>;

// arguments[0] is the program's name. Returns the exit status.
int RunBatch(const QStringList& arguments, const DialogFactory& makeDialog, std::ostream& out, std::ostream& err);

}  // namespace batch
