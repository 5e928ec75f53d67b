/*
 * Turns the dialog state that a file was read into into what check, show and diff report: a radix
 * word, the too-wide addresses, printed messages, a JSON object, hex addresses, a shape line and a
 * MemoryImage. Each function reads only the state or reading it is given and keeps nothing between
 * calls. The too-wide list and the JSON values use only the first DepthCount(state.Depth) entries
 * of the value and mark arrays, while ImageOf copies the whole value array.
 */
#include "memfile/loaded_file.h"

#include <cstdio>
#include <utility>

#include "memorymodel/loaded_radix.h"
#include "rules/depth_lists.h"
#include "rules/terminal_text.h"

namespace memfile {

std::string RadixWord(const memorymodel::MemoryDialogState& state) {
  // Both hexadecimal radixes read "hexadecimal"; UnsignedDecimal breaks out to the return after
  // the switch.
  switch (memorymodel::LoadedRadix(state)) {
    case memorymodel::Radix::Hex:
    case memorymodel::Radix::UnsignedHex:
      return "hexadecimal";
    case memorymodel::Radix::SignedDecimal:
      return "signed decimal";
    case memorymodel::Radix::UnsignedDecimal:
      break;
  }
  return "unsigned decimal";
}

std::vector<int> TooWideAddresses(const memorymodel::MemoryDialogState& state) {
  std::vector<int> addresses;
  const int depth = rules::DepthCount(state.Depth);
  // Only addresses below the depth are checked, so marks past the depth never count.
  for (int address = 0; address < depth; ++address) {
    // A non-empty mark list is how the width check flags a value.
    if (!state.InitValueMarks[static_cast<std::size_t>(address)].empty()) addresses.push_back(address);
  }
  return addresses;
}

void PrintMessages(std::ostream& out, const std::vector<toolkit::FileMessage>& messages) {
  for (const auto& message : messages) {
    std::string line = message.path + ':';
    // A line of 0 or less means the message is about no line, which gives "FILE: message".
    if (message.line > 0) line += std::to_string(message.line) + ':';
    line += ' ';
    if (message.severity == toolkit::FileMessage::Severity::Warning) line += "warning: ";
    // Line feeds become "; " so that a message stays one output line; "a\nb" prints as "a; b".
    for (const char c : message.text) {
      if (c == '\n') {
        line += "; ";
      } else {
        line += c;
      }
    }
    // Escaping the joined line also escapes control characters in the path.
    out << rules::EscapeControlCharacters(line) << '\n';
  }
}

toolkit::SnapshotValue FileJson(const std::string& path, const FileReading& reading) {
  toolkit::SnapshotArray messages;
  for (const auto& message : reading.messages) {
    toolkit::SnapshotObject object{{"line", static_cast<std::int64_t>(message.line)}, {"text", message.text}};
    // A warning says so; an error, as every message once was, does not.
    if (message.severity == toolkit::FileMessage::Severity::Warning) object.emplace_back("warning", true);
    messages.emplace_back(std::move(object));
  }
  toolkit::SnapshotObject object = {{"file", path}, {"loaded", reading.loaded}, {"messages", messages}};
  // A file that did not load has only the file, loaded and messages keys.
  if (!reading.loaded) return object;
  const auto& state = reading.state;
  // The values array is cut to the depth, since InitValues can hold more entries than the depth.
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

std::string HexAddress(int address) {
  char text[16];
  // %02X pads to at least two digits: address 5 gives "0x05", and 300 gives "0x12C".
  std::snprintf(text, sizeof text, "0x%02X", static_cast<unsigned>(address));
  return text;
}

std::string Shape(const memorymodel::MemoryDialogState& state) {
  // Depth and data width are the dialog's field text, printed as they stand.
  return state.Depth + " words of " + state.DataWidth + " bits, " + RadixWord(state);
}

memread::MemoryImage ImageOf(const memorymodel::MemoryDialogState& state) {
  memread::MemoryImage image;
  image.name.text = state.ComponentName;
  image.addressWidth.text = state.AddressWidth;
  image.dataWidth.text = state.DataWidth;
  image.depth.text = state.Depth;
  image.radix = memorymodel::LoadedRadix(state);
  image.values = state.InitValues;
  return image;
}

}  // namespace memfile
