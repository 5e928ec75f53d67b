#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "memfile/commands.h"
#include "memfile/loaded_file.h"
#include "memformats/file_format.h"
#include "rules/terminal_text.h"
#include "toolkit/system.h"

namespace memfile {

namespace {

constexpr int kNotWrittenStatus = 3;

// Why the user may not write OUT, as cp would refuse it: an existing file
// without write permission for this user (root may write any).
std::optional<int> WriteRefused(const std::string& path) {
  if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0) return std::nullopt;
  if (errno == EACCES || errno == EPERM) return errno;
  return std::nullopt;
}

// The format OUT is written in: the one --to or its extension names, a .coe
// OUT in the style asked for.
const memformats::FileFormat& FormatToWrite(const CommandLine& line) {
  // The command line has checked that --to or OUT's extension names a format.
  const memformats::FileFormat& named = line.to != nullptr ? *line.to : *memformats::AnyFormatNamedBy(line.files[1]);
  if (line.coeStyle == CoeStyle::Vector && named.name == "coe") return *memformats::FormatCalled("coevector");
  return named;
}

}  // namespace

int RunConvert(const CommandLine& line, FileSource& files, std::ostream& out, std::ostream& err) {
  const std::string& in = line.files[0];
  const std::string& outPath = line.files[1];
  const FileReading reading = files.Read(in);
  PrintMessages(err, reading.messages);
  if (!reading.loaded) return 1;
  const bool toStandardOutput = outPath == kStandardStream;
  const std::string shownPath = rules::EscapeControlCharacters(outPath);
  if (const auto refusal = toStandardOutput ? std::nullopt : WriteRefused(outPath)) {
    err << "memfile: cannot write " << shownPath << ": " << std::strerror(*refusal) << '\n';
    return kNotWrittenStatus;
  }
  const auto written = memformats::WrittenFile(FormatToWrite(line), ImageOf(reading.state), line.choices.layout);
  if (!written.problem.empty()) {
    err << "memfile: " << shownPath << " could not be written: " << rules::EscapeControlCharacters(written.problem)
        << '\n';
    return kNotWrittenStatus;
  }
  if (toStandardOutput) {
    out << written.bytes;
    return 0;
  }
  const auto failure = toolkit::ReplaceFileAtomically(outPath, written.bytes);
  if (!failure) return 0;
  err << "memfile: " << shownPath << " could not be written: " << rules::EscapeControlCharacters(*failure) << '\n';
  return kNotWrittenStatus;
}

}  // namespace memfile
