/*
 * Turns a byte image into S-record text. Record builds one line: a byte count, the address with
 * its most significant byte first, the data, and a checksum, all written as "S", the type digit
 * and hex pairs. SRecordText picks the address size from the highest address. It then emits the
 * header, the data records, the count record, and the termination record whose type matches the
 * data type. SRecordFile passes SRecordText to firmware::FileOfImage.
 */
#include "srec/srec_writer.h"

#include <algorithm>
#include <vector>

#include "firmware/record_lines.h"

namespace srec {

namespace {

constexpr std::size_t kDataPerRecord = 16;

std::string Record(int type, std::uint32_t address, std::size_t addressBytes, const std::uint8_t* data,
                   std::size_t length) {
  // The count covers the address, data and checksum bytes: 16 data bytes with 2 address bytes give
  // 0x13.
  std::vector<std::uint8_t> bytes = {static_cast<std::uint8_t>(addressBytes + length + 1)};
  // The loop runs i from addressBytes - 1 down to 0, so the most significant address byte comes
  // first.
  for (std::size_t i = addressBytes; i-- > 0;) bytes.push_back(static_cast<std::uint8_t>(address >> (8 * i) & 0xFF));
  for (std::size_t i = 0; i < length; ++i) bytes.push_back(data[i]);
  // The cast keeps only the low byte, so this is the ones' complement of the low byte of the sum.
  bytes.push_back(static_cast<std::uint8_t>(0xFF - firmware::ByteSum(bytes, 0, bytes.size())));
  return "S" + std::to_string(type) + firmware::HexPairs(bytes) + "\n";
}

}  // namespace

std::string SRecordText(const firmware::ImageBytes& image) {
  // On an empty image the last address is the start itself, and no data record follows.
  const std::uint64_t last = image.start + (image.bytes.empty() ? 0 : image.bytes.size() - 1);
  // The type follows the highest address. For example, start 0xFFF0 with 32 bytes reaches 0x1000F
  // and gives S2 with 3 address bytes.
  const int dataType = last <= 0xFFFF ? 1 : last <= 0xFFFFFF ? 2 : 3;
  const std::size_t addressBytes = static_cast<std::size_t>(dataType) + 1;
  std::string text = Record(0, 0, 2, nullptr, 0);
  std::uint32_t records = 0;
  for (std::size_t done = 0; done < image.bytes.size(); done += kDataPerRecord, ++records) {
    const std::size_t length = std::min(kDataPerRecord, image.bytes.size() - done);
    text += Record(dataType, image.start + static_cast<std::uint32_t>(done), addressBytes, image.bytes.data() + done,
                   length);
  }
  // The S5 record carries the number of data records in its 2-byte address field.
  text += Record(5, records, 2, nullptr, 0);
  // Maps data types 1, 2 and 3 to terminations 9, 8 and 7, which use the same address size.
  return text + Record(10 - dataType, 0, addressBytes, nullptr, 0);
}

firmware::ImageFile SRecordFile(const memread::MemoryImage& image, const memread::ByteLayout& layout) {
  return firmware::FileOfImage(image, layout, SRecordText);
}

}  // namespace srec
