#include "programs/dialog_program.h"

#include <csignal>
#include <exception>
#include <iostream>
#include <vector>

#include "frontend/batch/batch_mode.h"
#include "frontend/batch/usage.h"
#include "toolkit/system.h"

namespace programs {

namespace {

int Run(int argc, char** argv, const std::string& programName, const toolkit::DialogFactory& makeDialog,
        HostMode runHost) {
  const std::vector<std::string> arguments(argv, argv + argc);
  const bool folderAfterDashes = argc >= 2 && arguments[1] == "--";
  // Without a folder the hand-off file would land at the file system's root.
  if (argc < 2 || (folderAfterDashes && argc < 3)) {
    return batch::ReportUsageError(std::cerr, programName,
                                   "no FOLDER given; " + programName + " FOLDER opens the window, " + programName +
                                       " --batch [ACTION ...] FOLDER runs without one");
  }
  if (folderAfterDashes) {
    return runHost(argc, argv, programName, toolkit::JoinCommandLine(argc, argv, 2), makeDialog);
  }
  if (!arguments[1].starts_with('-')) {
    return runHost(argc, argv, programName, toolkit::JoinCommandLine(argc, argv), makeDialog);
  }
  // A reader that goes away must end in a failed write, not in a signal.
  std::signal(SIGPIPE, SIG_IGN);
  return batch::RunBatch(arguments, programName, makeDialog, std::cout, std::cerr);
}

}  // namespace

int RunDialogProgram(int argc, char** argv, const std::string& programName, const toolkit::DialogFactory& makeDialog,
                     HostMode runHost) {
  try {
    return Run(argc, argv, programName, makeDialog, runHost);
  } catch (const std::exception& error) {
    return batch::ReportUnexpectedError(std::cerr, programName, error.what());
  } catch (...) {
    return batch::ReportUnexpectedError(std::cerr, programName, "an exception of unknown type");
  }
}

}  // namespace programs
