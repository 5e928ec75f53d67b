/*
 * Collects the bytes from firmware records into a buffer that runs from the layout's offset to its
 * end, then rebuilds the words from it. Place checks each address against the layout, stores the
 * byte, marks it given and keeps the first line that touched each word. A repeat with another
 * value refuses the file. Image assembles each word from its bytes in the layout's order and
 * writes it as hexadecimal text.
 */
#include "firmware/word_filler.h"

#include <string>

#include "firmware/record_lines.h"
#include "memread/digits.h"

namespace firmware {

WordFiller::WordFiller(const WordLayout& layout, memread::Refusal& refusal)
    : layout_(layout),
      refusal_(refusal),
      bytes_(static_cast<std::size_t>(layout.End() - layout.bytes.offset)),
      given_(bytes_.size()) {}

void WordFiller::Place(std::uint64_t address, std::uint8_t byte, long line) {
  if (refusal_.refused()) return;
  std::string problem;
  if (address < layout_.bytes.offset) {
    problem = "data at address " + AddressText(address) + " lies before the offset " +
              AddressText(layout_.bytes.offset) + " of word 0";
  } else if (address >= layout_.End()) {
    problem = "data at address " + AddressText(address) + " lies past the last word (" + std::to_string(layout_.depth) +
              " words of " + std::to_string(layout_.wordBytes) + (layout_.wordBytes == 1 ? " byte" : " bytes") +
              " end at " + AddressText(layout_.End() - 1) + ")";
  } else {
    const auto slot = static_cast<std::size_t>(address - layout_.bytes.offset);
    // A repeat with the same value is accepted, so overlapping records that agree pass.
    if (given_[slot] && bytes_[slot] != byte) {
      problem = "data at address " + AddressText(address) + " is given twice, as " + ByteText(bytes_[slot]) +
                " and as " + ByteText(byte);
    } else {
      bytes_[slot] = byte;
      given_[slot] = true;
      // slot / wordBytes is the word: with 2 bytes a word, slot 5 is in word 2. LayoutOf keeps the
      // depth within the table's 256.
      long& wordLine = wordLines_[slot / static_cast<std::size_t>(layout_.wordBytes)];
      if (wordLine == 0) wordLine = line;
      return;
    }
  }
  if (line > 0) {
    refusal_.AtLine(line, problem);
  } else {
    refusal_.OfFile(problem);
  }
}

memread::MemoryImage WordFiller::Image() const {
  memread::MemoryImage image;
  image.depth.text = std::to_string(layout_.depth);
  image.radix = memread::MemoryImage::Radix::Hex;
  // Entries past the depth keep "0".
  image.values.fill("0");
  image.valueLines = wordLines_;
  const auto wordBytes = static_cast<std::size_t>(layout_.wordBytes);
  for (std::size_t word = 0; word < layout_.depth; ++word) {
    std::uint32_t value = 0;
    // i counts from the most significant byte.
    for (std::size_t i = 0; i < wordBytes; ++i) {
      // For little endian, the most significant byte sits last, so the stored bytes 34 12 give
      // 0x1234.
      value = value << 8 | bytes_[word * wordBytes + (layout_.bytes.littleEndian ? wordBytes - 1 - i : i)];
    }
    image.values[word] = memread::DigitsText(value, 16);
  }
  return image;
}

}  // namespace firmware
