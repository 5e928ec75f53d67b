/*
 * Runs the check command over each named file in turn. Each file is read, then its load warnings
 * are gathered, and it is reported as JSON or as text. The exit status reports whether every file
 * loaded and, in strict mode, whether any warning was seen.
 */
#include <algorithm>

#include "frontend/batch/json_writer.h"
#include "memfile/commands.h"
#include "memfile/load_warnings.h"
#include "memfile/loaded_file.h"
#include "rules/terminal_text.h"

namespace memfile {

namespace {

void PrintText(std::ostream& out, const std::string& path, const FileReading& reading,
               const std::vector<toolkit::FileMessage>& warnings) {
  PrintMessages(out, reading.messages);
  // A file that did not load shows only its reading messages, with no "ok" line and no load
  // warnings.
  if (!reading.loaded) return;
  // Control characters in the path are escaped so a path cannot disturb the terminal output.
  const std::string shownPath = rules::EscapeControlCharacters(path);
  out << shownPath << ": ok (" << Shape(reading.state) << ")\n";
  PrintMessages(out, warnings);
}

bool AnyWarning(const FileReading& reading, const std::vector<toolkit::FileMessage>& warnings) {
  return !warnings.empty() || std::any_of(reading.messages.begin(), reading.messages.end(), [](const auto& message) {
    return message.severity == toolkit::FileMessage::Severity::Warning;
  });
}

}  // namespace

int RunCheck(const CommandLine& line, FileSource& files, std::ostream& out) {
  bool allPassed = true;
  for (const auto& path : line.files) {
    const FileReading reading = files.Read(path);
    const auto warnings = LoadWarnings(path, reading);
    // Once a file fails, later files are still read and reported, but the run keeps failing.
    allPassed = allPassed && reading.loaded && !(line.strict && AnyWarning(reading, warnings));
    if (line.json) {
      out << batch::ToJson(FileJson(path, reading)) << '\n';
    } else {
      PrintText(out, path, reading, warnings);
    }
  }
  // 0 when every file passed, 1 otherwise; an empty file list gives 0.
  return allPassed ? 0 : 1;
}

}  // namespace memfile
