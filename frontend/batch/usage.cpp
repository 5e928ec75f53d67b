/*
 * Writes the texts every program gives about its command line. The usage and unexpected-error
 * reports go to standard error, each returning the exit status its case ends with. The end of
 * --help gives the exit statuses and examples that can be run.
 */
#include "frontend/batch/usage.h"

#include <ostream>

#include "toolkit/platform.h"

namespace batch {

int ReportUsageError(std::ostream& err, const std::string& programName, const std::string& problem) {
  err << programName << ": " << problem << "\nTry '" << programName << " --help'.\n";
  err.flush();
  return static_cast<int>(toolkit::ExitStatus::Usage);
}

int ReportUnexpectedError(std::ostream& err, const std::string& programName, const std::string& what) {
  err << programName << ": unexpected error: " << what << '\n';
  err.flush();
  return static_cast<int>(toolkit::ExitStatus::Unexpected);
}

std::string HelpEpilogue(const std::string& programName, const std::string& batchExampleActions, bool loadsFiles,
                         const std::string& exampleFile) {
  // A file without a name or widths of its own, which would replace the example's.
  const std::string writeExampleFile =
      exampleFile.empty() ? ""
                          : "  printf 'RADIX = 16;\\nDEFAULT = 0;\\nDATA = 1, 2, 4, 8;\\n' > " + exampleFile + "\n";
  // The status-1 line names memory files only when loadsFiles is set. The printf line stands
  // between the host-mode and batch-mode examples only when exampleFile is not empty.
  return "\nExit status:\n"
         "  0  generated, or cancelled (or the window closed)\n"
         "  1  batch mode: Generate refused the parameters" +
         std::string(loadsFiles ? ", or a memory file was not loaded" : "") +
         "\n"
         "  2  the command line is wrong\n"
         "  3  FOLDER/coreargs.dat could not be written\n"
         "  4  no window can open (no display, or the window program cannot start); coreargs.dat holds the\n"
         "     cancel form\n"
         "  5  standard output could not be written\n"
         "  6  an unexpected error; coreargs.dat is left as it was\n"
         "\nExamples:\n"
         "  mkdir -p core1\n"
         "  " +
         programName + " core1\n" + writeExampleFile + "  " + programName + " --batch " + batchExampleActions +
         " core1\n";
}

}  // namespace batch
