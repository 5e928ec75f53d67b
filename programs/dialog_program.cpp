/*
 * Chooses batch or host mode from the first argument and guards the run so that no exception
 * leaves it. A first argument that starts with "-", other than "--" alone, sends the whole
 * argument list to batch mode. Otherwise the rest of the command line is the folder for the
 * host-mode callback. The registry overload first looks the program up by name and reports a name
 * it lacks as an unexpected error.
 */
#include "programs/dialog_program.h"

#include <algorithm>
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
  // "--" alone as the first argument says the folder follows, so that a folder named "-x" is not
  // read as an option.
  const bool folderAfterDashes = argc >= 2 && arguments[1] == "--";
  // For example, "brelt --batch f" runs in batch mode, "brelt -- -x" is host mode with folder
  // "-x", and "brelt f" is host mode with folder "f".
  if (argc >= 2 && !folderAfterDashes && arguments[1].starts_with('-')) {
    // A reader that goes away must end in a failed write, not in a signal.
    std::signal(SIGPIPE, SIG_IGN);
    return batch::RunBatch(arguments, programName, makeDialog, std::cout, std::cerr);
  }
  // Joining starts past the program name, and also past "--" when it was given.
  const std::string folder = toolkit::JoinCommandLine(argc, argv, folderAfterDashes ? 2 : 1);
  // Without a folder the hand-off file would land at the file system's root.
  if (folder.empty()) {
    return batch::ReportUsageError(std::cerr, programName,
                                   "no FOLDER given; " + programName + " FOLDER opens the window, " + programName +
                                       " --batch [ACTION ...] FOLDER runs without one");
  }
  return runHost(argc, argv, programName, folder, makeDialog);
}

}  // namespace

int RunDialogProgram(int argc, char** argv, const std::string& programName, const toolkit::DialogFactory& makeDialog,
                     HostMode runHost) {
  // A std::exception is reported with its own text; anything else thrown gets a generic
  // description.
  try {
    return Run(argc, argv, programName, makeDialog, runHost);
  } catch (const std::exception& error) {
    return batch::ReportUnexpectedError(std::cerr, programName, error.what());
  } catch (...) {
    return batch::ReportUnexpectedError(std::cerr, programName, "an exception of unknown type");
  }
}

const toolkit::DialogProgram* FindProgram(const std::vector<toolkit::DialogProgram>& programs,
                                          const std::string& name) {
  const auto found = std::find_if(programs.begin(), programs.end(),
                                  [&](const toolkit::DialogProgram& program) { return program.name == name; });
  // The first program with that name wins. The pointer points into the vector passed in, so it is
  // valid only while that vector lives.
  return found != programs.end() ? &*found : nullptr;
}

int RunDialogProgram(int argc, char** argv, const std::vector<toolkit::DialogProgram>& programs,
                     const std::string& programName, HostMode runHost) {
  const toolkit::DialogProgram* program = FindProgram(programs, programName);
  if (program == nullptr) {
    return batch::ReportUnexpectedError(std::cerr, programName, "the program is missing from the registry");
  }
  return RunDialogProgram(argc, argv, program->name, program->makeDialog, runHost);
}

}  // namespace programs
