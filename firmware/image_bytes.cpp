/*
 * Turns a memory image's word values into the flat bytes of a firmware image and hands them to a
 * format's writer. BytesOfImage reads depth and data width from the image's text and checks that
 * the words end within 32-bit addresses. It then converts each value to hexadecimal, refuses one
 * with more digits than its word's bytes hold, and stores its bytes in the layout's order.
 * FileOfImage passes the bytes to the writer, or passes the problem on.
 */
#include "firmware/image_bytes.h"

#include "firmware/word_layout.h"
#include "memread/digits.h"
#include "rules/depth_lists.h"
#include "rules/field_rules.h"
#include "rules/number_text.h"

namespace firmware {

std::variant<ImageBytes, std::string> BytesOfImage(const memread::MemoryImage& image,
                                                   const memread::ByteLayout& layout) {
  const int dataWidth = static_cast<int>(rules::LeadingNumberValue(image.dataWidth.text));
  const WordLayout words{.depth = static_cast<std::uint32_t>(rules::DepthCount(image.depth.text)),
                         .wordBytes = WordBytes(dataWidth),
                         .bytes = layout};
  // End is computed in 64 bits: offset 0xFFFFFFFF with one 2-byte word gives End 0x100000001, a
  // last byte past the limit.
  if (words.End() - 1 > 0xFFFFFFFF) {
    return "the words from offset " + AddressText(layout.offset) + " pass the last byte address 0xFFFFFFFF";
  }
  const auto wordBytes = static_cast<std::size_t>(words.wordBytes);
  ImageBytes result{.start = layout.offset, .bytes = std::vector<std::uint8_t>(words.depth * wordBytes)};
  for (std::size_t word = 0; word < words.depth; ++word) {
    const std::string& value = image.values[word];
    const std::string hex = rules::TruncateLeadingZerosAndSpaces(
        memread::IsHex(image.radix) ? value : memread::DecimalToHex(value, dataWidth));
    // A 2-byte word holds up to four digits, so 1FFFF, with five, is refused.
    if (hex.size() > 2 * wordBytes) {
      return "the value " + value + " at address " + std::to_string(word) + " takes more than the " +
             std::to_string(wordBytes) + (wordBytes == 1 ? " byte" : " bytes") + " of a word";
    }
    std::uint32_t number = 0;
    for (const char digit : hex) number = number << 4 | static_cast<std::uint32_t>(memread::DigitValue(digit, 16));
    // i counts from the least significant byte.
    for (std::size_t i = 0; i < wordBytes; ++i, number >>= 8) {
      // Byte i goes to i for little endian and to wordBytes - 1 - i otherwise: the 2-byte word
      // 0x1234 gives 34 12 or 12 34.
      result.bytes[word * wordBytes + (layout.littleEndian ? i : wordBytes - 1 - i)] =
          static_cast<std::uint8_t>(number & 0xFF);
    }
  }
  return result;
}

ImageFile FileOfImage(const memread::MemoryImage& image, const memread::ByteLayout& layout,
                      std::string (*write)(const ImageBytes& bytes)) {
  const auto bytes = BytesOfImage(image, layout);
  if (const auto* problem = std::get_if<std::string>(&bytes)) return {.problem = *problem};
  return {.bytes = write(std::get<ImageBytes>(bytes))};
}

}  // namespace firmware
