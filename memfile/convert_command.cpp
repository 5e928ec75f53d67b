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

// The format OUT is written in: the one its extension names, a .coe OUT in
// the style asked for.
const memformats::FileFormat& FormatToWrite(const CommandLine& line) {
  const memformats::FileFormat& named = *memformats::FormatNamedBy(line.files[1]);
  if (line.coeStyle == CoeStyle::Vector && named.name == "coe") return *memformats::FormatCalled("coevector");
  return named;
}

}  // namespace

int RunConvert(const CommandLine& line, std::ostream& err) {
  const std::string& in = line.files[0];
  const std::string& outPath = line.files[1];
  const FileReading reading = ReadThroughTheDialog(in, line.fields);
  PrintMessages(err, reading.messages);
  if (!reading.loaded) return 1;
  const std::string shownPath = rules::EscapeControlCharacters(outPath);
  if (const auto refusal = WriteRefused(outPath)) {
    err << "memfile: cannot write " << shownPath << ": " << std::strerror(*refusal) << '\n';
    return kNotWrittenStatus;
  }
  // The command line has checked that OUT's extension names a format.
  const auto failure = toolkit::ReplaceFileAtomically(outPath, FormatToWrite(line).write(ImageOf(reading.state)));
  if (!failure) return 0;
  err << "memfile: " << shownPath << " could not be written: " << rules::EscapeControlCharacters(*failure) << '\n';
  return kNotWrittenStatus;
}

}  // namespace memfile
