#include "memfile/commands.h"
#include "memfile/loaded_file.h"
#include "memformats/file_format.h"
#include "toolkit/system.h"

namespace memfile {

int RunConvert(const CommandLine& line, std::ostream& err) {
  const std::string& in = line.files[0];
  const std::string& outPath = line.files[1];
  const FileReading reading = ReadThroughTheDialog(in, line.fields);
  PrintMessages(err, reading.messages);
  if (!reading.loaded) return 1;
  // The command line has checked that OUT's extension names a format.
  const auto failure =
      toolkit::ReplaceFileAtomically(outPath, memformats::FormatToRead(outPath).write(ImageOf(reading.state)));
  if (!failure) return 0;
  err << "memfile: " << outPath << " could not be written: " << *failure << '\n';
  return 3;
}

}  // namespace memfile
