#include <algorithm>

#include "frontend/batch/json_writer.h"
#include "memfile/commands.h"
#include "memfile/load_warnings.h"
#include "memfile/loaded_file.h"
#include "rules/depth_lists.h"
#include "rules/terminal_text.h"

namespace memfile {

namespace {

toolkit::SnapshotValue JsonOf(const std::string& path, const FileReading& reading) {
  toolkit::SnapshotArray messages;
  for (const auto& message : reading.messages) {
    toolkit::SnapshotObject object{{"line", static_cast<std::int64_t>(message.line)}, {"text", message.text}};
    // A warning says so; an error, as every message once was, does not.
    if (message.severity == toolkit::FileMessage::Severity::Warning) object.emplace_back("warning", true);
    messages.emplace_back(std::move(object));
  }
  toolkit::SnapshotObject object = {{"file", path}, {"loaded", reading.loaded}, {"messages", messages}};
  if (!reading.loaded) return object;
  const auto& state = reading.state;
  const auto depth = static_cast<long>(rules::DepthCount(state.Depth));
  object.insert(object.end(), {{"name", state.ComponentName},
                               {"addressWidth", state.AddressWidth},
                               {"dataWidth", state.DataWidth},
                               {"depth", state.Depth},
                               {"radix", RadixWord(state)},
                               {"signed", state.ValuesSigned.value_or(false)},
                               {"values", toolkit::SnapshotArrayOf(std::vector<std::string>(
                                              state.InitValues.begin(), state.InitValues.begin() + depth))},
                               {"tooWide", toolkit::SnapshotArrayOf(TooWideAddresses(state))}});
  return object;
}

void PrintText(std::ostream& out, const std::string& path, const FileReading& reading,
               const std::vector<toolkit::FileMessage>& warnings) {
  PrintMessages(out, reading.messages);
  if (!reading.loaded) return;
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

int RunCheck(const CommandLine& line, std::ostream& out) {
  bool allPassed = true;
  for (const auto& path : line.files) {
    const FileReading reading = ReadThroughTheDialog(path, line.fields);
    const auto warnings = LoadWarnings(path, reading);
    allPassed = allPassed && reading.loaded && !(line.strict && AnyWarning(reading, warnings));
    if (line.json) {
      out << batch::ToJson(JsonOf(path, reading)) << '\n';
    } else {
      PrintText(out, path, reading, warnings);
    }
  }
  return allPassed ? 0 : 1;
}

}  // namespace memfile
