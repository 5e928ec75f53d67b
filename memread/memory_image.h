// The contents of a memory as the memory dialog holds them, apart from any
// file format: what the writers turn into file text.
#pragma once

#include <array>
#include <string>

namespace memread {

struct MemoryImage {
  enum class Radix { Hex, SignedDecimal, UnsignedDecimal };

  std::string name;          // the component name; "" for none
  std::string addressWidth;  // decimal texts, as the dialog's fields hold them
  std::string dataWidth;
  std::string depth;  // an entry of the address width's depth list
  Radix radix = Radix::Hex;
  // Slot n holds the value of address n as the dialog stores it: no leading
  // zeros, upper-case hexadecimal digits, a leading "-" for a negative signed value.
  std::array<std::string, 256> values;
};

}  // namespace memread
