// Host mode where no window can open: the host, which waits for the program
// and then reads the hand-off file, finds the cancel form and a reason on
// standard error.
#pragma once

#include <iosfwd>
#include <string>

#include "toolkit/platform.h"

namespace batch {

// Writes the cancel form to FOLDER/coreargs.dat, then "PROGRAM: reason; to
// run without a window use ..." on err. Returns NoDisplay, or HandOffFailed
// when the cancel form could not be written (that failure is said first).
toolkit::ExitStatus EndWithoutWindow(std::ostream& err, const std::string& programName, const std::string& folder,
                                     const std::string& reason);

}  // namespace batch
