// The words of the memory as the bytes of a firmware image: depth words of
// ceil(data width / 8) bytes each, from the byte address of word 0 on.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "memread/read_context.h"
#include "memread/refusal.h"

namespace firmware {

struct WordLayout {
  std::uint32_t depth = 1;  // words
  int wordBytes = 1;        // 1 through 4
  memread::ByteLayout bytes;

  // One past the byte address of the last word's last byte.
  std::uint64_t End() const { return bytes.offset + std::uint64_t{depth} * static_cast<std::uint64_t>(wordBytes); }
  bool Holds(std::uint64_t address) const { return address >= bytes.offset && address < End(); }
};

// ceil(dataWidth / 8).
int WordBytes(int dataWidth);

// The layout of the context's depth and data width, as the dialog shows them
// (a firmware image carries neither); none, and the file refused with a
// message about the whole file, when the dialog shows no usable depth or data
// width.
std::optional<WordLayout> LayoutOf(const memread::ReadContext& context, memread::Refusal& refusal);

// A byte address as messages name it: "0x1F".
std::string AddressText(std::uint64_t address);

}  // namespace firmware
