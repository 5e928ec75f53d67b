#include "frontend/batch/json_writer.h"
#include "memfile/commands.h"
#include "memfile/loaded_file.h"
#include "rules/terminal_text.h"

namespace memfile {

namespace {

void PrintText(std::ostream& out, const std::string& path, const FileReading& reading) {
  PrintMessages(out, reading.messages);
  if (!reading.loaded) return;
  const std::string shownPath = rules::EscapeControlCharacters(path);
  out << shownPath << ": ok (" << Shape(reading.state) << ")\n";
  const auto tooWide = TooWideAddresses(reading.state);
  if (tooWide.empty()) return;
  std::string text = std::to_string(tooWide.size()) + (tooWide.size() == 1 ? " value is" : " values are") +
                     " too wide for the data width (Generate refuses them), at address";
  for (std::size_t i = 0; i < tooWide.size(); ++i) text += (i == 0 ? " " : ", ") + std::to_string(tooWide[i]);
  PrintMessages(out, {{.path = path, .text = text, .severity = toolkit::FileMessage::Severity::Warning}});
}

}  // namespace

int RunCheck(const CommandLine& line, FileSource& files, std::ostream& out) {
  bool allLoaded = true;
  for (const auto& path : line.files) {
    const FileReading reading = files.Read(path);
    allLoaded = allLoaded && reading.loaded;
    if (line.json) {
      out << batch::ToJson(FileJson(path, reading)) << '\n';
    } else {
      PrintText(out, path, reading);
    }
  }
  return allLoaded ? 0 : 1;
}

}  // namespace memfile
