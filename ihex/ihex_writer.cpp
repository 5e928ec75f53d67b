/*
 * Turns a byte image into Intel HEX text. IntelHexText walks the bytes from the image's start
 * address in records of up to 16 bytes. It emits an extended linear address record whenever the
 * upper 16 address bits change and ends with the end-of-file record. IntelHexFile passes that
 * function to firmware::FileOfImage, which makes the memory image into bytes at the layout.
 */
#include "ihex/ihex_writer.h"

#include <algorithm>
#include <vector>

#include "firmware/record_lines.h"

namespace ihex {

namespace {

constexpr std::size_t kDataPerRecord = 16;

std::string Record(std::uint16_t address, std::uint8_t type, const std::uint8_t* data, std::size_t length) {
  std::vector<std::uint8_t> bytes = {static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(address >> 8),
                                     static_cast<std::uint8_t>(address & 0xFF), type};
  for (std::size_t i = 0; i < length; ++i) bytes.push_back(data[i]);
  // The checksum byte that makes all the record's bytes sum to 0 modulo 256.
  bytes.push_back(static_cast<std::uint8_t>(0x100 - firmware::ByteSum(bytes, 0, bytes.size())));
  return ":" + firmware::HexPairs(bytes) + "\n";
}

}  // namespace

std::string IntelHexText(const firmware::ImageBytes& image) {
  std::string text;
  std::uint32_t upper = 0;  // the upper 16 bits of the addresses in force
  for (std::size_t done = 0; done < image.bytes.size();) {
    const std::uint32_t address = image.start + static_cast<std::uint32_t>(done);
    // upper starts at 0, so an image inside the first 64 KiB gets no 04 record; one starting at
    // 0x10000 begins with :020000040001F9.
    if (address >> 16 != upper) {
      upper = address >> 16;
      const std::uint8_t base[] = {static_cast<std::uint8_t>(upper >> 8), static_cast<std::uint8_t>(upper & 0xFF)};
      text += Record(0, 4, base, 2);
    }
    // No record crosses a 64 KiB boundary: at 0xFFF8 only 8 bytes fit, and the next record follows
    // a new 04 record.
    const std::size_t toBoundary = 0x10000 - (address & 0xFFFF);
    const std::size_t length = std::min({kDataPerRecord, image.bytes.size() - done, toBoundary});
    text += Record(static_cast<std::uint16_t>(address & 0xFFFF), 0, image.bytes.data() + done, length);
    done += length;
  }
  // The end-of-file record, :00000001FF.
  return text + Record(0, 1, nullptr, 0);
}

firmware::ImageFile IntelHexFile(const memread::MemoryImage& image, const memread::ByteLayout& layout) {
  return firmware::FileOfImage(image, layout, IntelHexText);
}

}  // namespace ihex
