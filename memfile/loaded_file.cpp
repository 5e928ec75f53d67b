#include "memfile/loaded_file.h"

#include "rules/depth_lists.h"
#include "rules/terminal_text.h"

namespace memfile {

std::string RadixWord(const memorymodel::MemoryDialogState& state) {
  if (state.RadixIsHex.value_or(false)) return "hexadecimal";
  return state.ValuesSigned.value_or(false) ? "signed decimal" : "unsigned decimal";
}

std::vector<int> TooWideAddresses(const memorymodel::MemoryDialogState& state) {
  std::vector<int> addresses;
  const int depth = rules::DepthCount(state.Depth);
  for (int address = 0; address < depth; ++address) {
    if (!state.InitValueMarks[static_cast<std::size_t>(address)].empty()) addresses.push_back(address);
  }
  return addresses;
}

void PrintMessages(std::ostream& out, const std::string& path, const std::vector<memread::FileMessage>& messages) {
  for (const auto& message : messages) {
    std::string line = path + ':';
    if (message.line > 0) line += std::to_string(message.line) + ':';
    line += ' ';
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
  using Radix = memread::MemoryImage::Radix;
  memread::MemoryImage image;
  image.name = state.ComponentName;
  image.addressWidth = state.AddressWidth;
  image.dataWidth = state.DataWidth;
  image.depth = state.Depth;
  image.radix = state.RadixIsHex.value_or(false)     ? Radix::Hex
                : state.ValuesSigned.value_or(false) ? Radix::SignedDecimal
                                                     : Radix::UnsignedDecimal;
  image.values = state.InitValues;
  return image;
}

}  // namespace memfile
