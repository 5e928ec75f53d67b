// What every program says about its command line on standard error and in
// --help, whichever mode it runs in.
#pragma once

#include <iosfwd>
#include <string>

namespace batch {

// Writes "PROGRAM: problem" and "Try 'PROGRAM --help'." to err; returns the
// usage status.
int ReportUsageError(std::ostream& err, const std::string& programName, const std::string& problem);

// Writes "PROGRAM: unexpected error: what" to err; returns the status of an
// unexpected error. Nothing is written to the hand-off file.
int ReportUnexpectedError(std::ostream& err, const std::string& programName, const std::string& what);

// The end of --help: the exit statuses (status 1 names the memory file only
// for a program that loads one), then examples that run as written in an
// empty folder: the folder made first, a host-mode and a batch-mode example;
// exampleFile, when not empty, is the coefficient file the batch example
// loads, which an example line writes before it.
std::string HelpEpilogue(const std::string& programName, const std::string& batchExampleActions, bool loadsFiles,
                         const std::string& exampleFile);

}  // namespace batch
