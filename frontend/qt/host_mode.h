// Host mode: how the design tool starts a program, `PROGRAM FOLDER`.
#pragma once

#include <iosfwd>
#include <string>

#include "toolkit/dialog.h"

namespace qtfrontend {

// Shows the dialog in a real window on the folder until it ends; returns the
// exit status. Where no window can open, says so on standard error, makes sure
// the hand-off file holds the cancel marker and returns NoDisplay, or
// HandOffFailed when the marker could not be written.
int RunHost(int argc, char** argv, const std::string& programName, const std::string& folder,
            const toolkit::DialogFactory& makeDialog);

// The part of RunHost after the QApplication exists. A hand-off file that
// cannot be written is shown in a box and also reported on err, prefixed with
// the program's name, for the host, which sees no box.
int ShowDialogWindow(const std::string& programName, const std::string& folder,
                     const toolkit::DialogFactory& makeDialog, std::ostream& err);

}  // namespace qtfrontend
