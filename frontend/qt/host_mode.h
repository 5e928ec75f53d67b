// Host mode: how the design tool starts a program, `PROGRAM FOLDER`.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "toolkit/dialog.h"
#include "toolkit/platform.h"

namespace qtfrontend {

using DialogFactory = std::function<std::unique_ptr<toolkit::Dialog>(toolkit::Platform&)>;

// Shows the dialog in a real window until it ends; returns the exit status.
// Where no window can open, says so on standard error, makes sure the
// hand-off file holds the cancel marker and returns NoDisplay.
int RunHost(int argc, char** argv, const std::string& programName, const DialogFactory& makeDialog);

}  // namespace qtfrontend
