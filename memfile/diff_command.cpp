/*
 * Compares two memory files loaded through the dialog, address by address, and reports where their
 * values differ. RunDiff reads A and then B through the FileSource. Only when both load does
 * Differences walk the larger of the two depths, using WordAt to turn each stored value into its
 * unsigned decimal number for comparison. Text output prints both files' messages and then at most
 * kListed differences; JSON output carries both files and every difference.
 */
#include <algorithm>
#include <optional>

#include "frontend/batch/json_writer.h"
#include "memfile/commands.h"
#include "memfile/loaded_file.h"
#include "memfile/unsigned_value.h"
#include "rules/depth_lists.h"
#include "rules/field_rules.h"
#include "rules/terminal_text.h"

namespace memfile {

namespace {

// Text output lists this many differences, then counts the rest.
constexpr std::size_t kListed = 20;

// An address whose values differ; none where the file's depth ends before it.
struct Difference {
  int address;
  // The text as file A holds it, shown unchanged in the output.
  std::optional<std::string> a;
  std::optional<std::string> b;
};

// The value at the address as the dialog holds it, and the unsigned number its bits make.
struct Word {
  std::string value;
  std::string number;
};

// Returns nullopt past the depth. Otherwise it returns the stored text and its unsigned decimal,
// read as hexadecimal only when RadixIsHex is set, and taken at the data width's numeric value.
std::optional<Word> WordAt(const memorymodel::MemoryDialogState& state, int address) {
  if (address >= rules::DepthCount(state.Depth)) return std::nullopt;
  const std::string& value = state.InitValues[static_cast<std::size_t>(address)];
  const int dataWidth = static_cast<int>(rules::LeadingNumberValue(state.DataWidth));
  return Word{value, UnsignedDecimal(value, state.RadixIsHex.value_or(false), dataWidth)};
}

std::vector<Difference> Differences(const memorymodel::MemoryDialogState& a, const memorymodel::MemoryDialogState& b) {
  std::vector<Difference> differences;
  // Uses the larger depth so that addresses held by only one file are visited. With depths 16 and
  // 32, addresses 16 through 31 become differences with none on A's side.
  const int depth = std::max(rules::DepthCount(a.Depth), rules::DepthCount(b.Depth));
  for (int address = 0; address < depth; ++address) {
    const auto wordA = WordAt(a, address);
    const auto wordB = WordAt(b, address);
    // Equal only when both words exist and their numbers match; text that differs but gives the
    // same number is not a difference.
    if (wordA && wordB && wordA->number == wordB->number) continue;
    differences.push_back({address, wordA ? std::optional(wordA->value) : std::nullopt,
                           wordB ? std::optional(wordB->value) : std::nullopt});
  }
  return differences;
}

toolkit::SnapshotValue JsonValue(const std::optional<std::string>& value) {
  return value ? toolkit::SnapshotValue(*value) : toolkit::SnapshotValue(nullptr);
}

void PrintText(std::ostream& out, const std::vector<Difference>& differences) {
  const auto shown = [](const std::optional<std::string>& value) {
    return value ? rules::EscapeControlCharacters(*value) : std::string("none");
  };
  // At most kListed lines are printed: 23 differences give 20 lines, then "3 more differences".
  for (std::size_t i = 0; i < differences.size() && i < kListed; ++i) {
    const Difference& difference = differences[i];
    out << HexAddress(difference.address) << ": " << shown(difference.a) << ' ' << shown(difference.b) << '\n';
  }
  if (differences.size() > kListed) {
    const std::size_t rest = differences.size() - kListed;
    out << rest << (rest == 1 ? " more difference\n" : " more differences\n");
  }
}

}  // namespace

int RunDiff(const CommandLine& line, FileSource& files, std::ostream& out) {
  const std::string& pathA = line.files[0];
  const std::string& pathB = line.files[1];
  const FileReading a = files.Read(pathA);
  const FileReading b = files.Read(pathB);
  const bool loaded = a.loaded && b.loaded;
  // When either file fails to load, nothing is compared and the status is 1.
  const auto differences = loaded ? Differences(a.state, b.state) : std::vector<Difference>{};
  if (line.json) {
    toolkit::SnapshotObject object = {{"a", FileJson(pathA, a)}, {"b", FileJson(pathB, b)}};
    if (loaded) {
      toolkit::SnapshotArray listed;
      for (const Difference& difference : differences) {
        listed.emplace_back(toolkit::SnapshotObject{
            {"address", difference.address}, {"a", JsonValue(difference.a)}, {"b", JsonValue(difference.b)}});
      }
      // equal and differences appear only when both files loaded, and this list is not cut at
      // kListed.
      object.insert(object.end(), {{"equal", differences.empty()}, {"differences", listed}});
    }
    out << batch::ToJson(object) << '\n';
  } else {
    PrintMessages(out, a.messages);
    PrintMessages(out, b.messages);
    PrintText(out, differences);
  }
  return loaded && differences.empty() ? 0 : 1;
}

}  // namespace memfile
