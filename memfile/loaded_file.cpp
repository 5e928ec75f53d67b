#include "memfile/loaded_file.h"

#include "memorymodel/loaded_radix.h"
#include "rules/depth_lists.h"
#include "rules/terminal_text.h"

namespace memfile {

std::string RadixWord(const memorymodel::MemoryDialogState& state) {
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
  for (int address = 0; address < depth; ++address) {
    if (!state.InitValueMarks[static_cast<std::size_t>(address)].empty()) addresses.push_back(address);
  }
  return addresses;
}

void PrintMessages(std::ostream& out, const std::vector<toolkit::FileMessage>& messages) {
  for (const auto& message : messages) {
    std::string line = message.path + ':';
    if (message.line > 0) line += std::to_string(message.line) + ':';
    line += ' ';
    if (message.severity == toolkit::FileMessage::Severity::Warning) line += "warning: ";
    for (const char c : message.text) {
      if (c == '\n') {
        line += "; ";
      } else {
        line += c;
      }
    }
    out << rules::EscapeControlCharacters(line) << '\n';
  }
}

std::string Shape(const memorymodel::MemoryDialogState& state) {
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
