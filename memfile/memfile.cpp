/*
 * Runs memfile: parses the arguments, checks the field options, dispatches to the command, then
 * checks that standard output was written, mapping each outcome to an exit status. Run wraps the
 * error stream in a WholeLineStream and catches every exception, so a failure returns status 6
 * instead of escaping. One FileSource per run serves every read, so standard input is copied at
 * most once.
 */
#include "memfile/memfile.h"

#include <exception>
#include <iostream>
#include <variant>

#include "memfile/command_line.h"
#include "memfile/commands.h"
#include "memfile/dialog_reading.h"
#include "memfile/file_source.h"
#include "memfile/help_text.h"
#include "memfile/whole_lines.h"
#include "rules/terminal_text.h"

namespace memfile {

namespace {

// These match the statuses in the help text: 2 for a wrong command line, 5 for failed output, 6
// for anything unexpected.
constexpr int kUsageStatus = 2;
constexpr int kOutputFailedStatus = 5;
constexpr int kUnexpectedStatus = 6;

int Usage(std::ostream& err, const std::string& problem) {
  // The problem text can quote the user's arguments, so control characters in it are escaped.
  err << "memfile: " << rules::EscapeControlCharacters(problem) << "\nTry 'memfile --help'.\n";
  return kUsageStatus;
}

int RunCommand(const CommandLine& line, std::istream& in, std::ostream& out, std::ostream& err) {
  FileSource files(line, in);
  switch (line.command) {
    case Command::Help:
      out << HelpText();
      return 0;
    case Command::Version:
      out << "memfile " << COREDIALOGS_VERSION << '\n';
      return 0;
    case Command::Check:
      return RunCheck(line, files, out);
    case Command::Show:
      return RunShow(line, files, out);
    case Command::Convert:
      return RunConvert(line, files, out, err);
    case Command::Diff:
      return RunDiff(line, files, out);
  }
  // Reached only for a Command value outside the listed cases.
  return kUnexpectedStatus;
}

int RunCommandLine(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out, std::ostream& err) {
  const auto parsed = ParseCommandLine(arguments);
  if (const auto* problem = std::get_if<UsageProblem>(&parsed)) return Usage(err, problem->text);
  const auto& line = std::get<CommandLine>(parsed);
  // Fields are checked before any file is read, so a bad field gives status 2 and no output.
  if (const auto problem = FieldsProblem(line.fields)) return Usage(err, *problem);
  const int status = RunCommand(line, in, out, err);
  // Flushing first makes a failed buffered write show in out's state, and such a failure replaces
  // the command's status with 5.
  out.flush();
  if (out) return status;
  err << "memfile: standard output could not be written\n";
  return kOutputFailedStatus;
}

}  // namespace

int Run(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out, std::ostream& standardError) {
  // When Run returns, err's destructor hands over any last line that has no line feed, including a
  // message written in the catch blocks.
  WholeLineStream err(standardError);
  try {
    return RunCommandLine(arguments, in, out, err);
  } catch (const std::exception& error) {
    err << "memfile: unexpected error: " << rules::EscapeControlCharacters(error.what()) << '\n';
  } catch (...) {
    err << "memfile: unexpected error: an exception of unknown type\n";
  }
  return kUnexpectedStatus;
}

int Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  return Run(arguments, std::cin, out, err);
}

}  // namespace memfile
