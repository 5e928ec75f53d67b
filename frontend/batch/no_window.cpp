#include "frontend/batch/no_window.h"

#include <ostream>

#include "rules/handoff_file.h"
#include "toolkit/system.h"

namespace batch {

toolkit::ExitStatus EndWithoutWindow(std::ostream& err, const std::string& programName, const std::string& folder,
                                     const std::string& reason) {
  const auto failure =
      toolkit::ReplaceFileAtomically(rules::ArgsFilePathFor(folder), rules::HandOffBytes(rules::CancelledLines()));
  if (failure) err << programName << ": " << *failure << '\n';
  err << programName << ": " << reason << "; to run without a window use " << programName
      << " --batch [ACTION ...] FOLDER (see " << programName << " --help)" << std::endl;
  // The host must not take a missing cancel marker for one that is there.
  return failure ? toolkit::ExitStatus::HandOffFailed : toolkit::ExitStatus::NoDisplay;
}

}  // namespace batch
