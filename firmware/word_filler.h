// The words of the memory filled from the bytes a firmware image gives, each
// at its byte address. Bytes no record gives hold 0.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "firmware/word_layout.h"
#include "memread/memory_image.h"
#include "memread/refusal.h"

namespace firmware {

class WordFiller {
 public:
  WordFiller(const WordLayout& layout, memread::Refusal& refusal);

  // Places a byte the record on `line` gives (0: a file without lines).
  // Refuses the file, naming the address, for a byte before the offset or
  // past the last word, or one an earlier record gave another value.
  void Place(std::uint64_t address, std::uint8_t byte, long line);

  // What the dialog applies: the words as hexadecimal values, at the
  // dialog's depth, each with the line of the first record that gives a byte
  // of it. As in memory text, the values are signed as in a coefficient file
  // without a SIGNED statement.
  memread::MemoryImage Image() const;

 private:
  WordLayout layout_;
  memread::Refusal& refusal_;
  std::vector<std::uint8_t> bytes_;  // from the offset on
  std::vector<bool> given_;
  std::array<long, 256> wordLines_{};
};

}  // namespace firmware
