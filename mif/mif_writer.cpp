/*
 * Builds the text of a memory initialization file from an image: a header with decimal addresses,
 * then one entry for each run of equal neighbouring values, counted up to the depth.
 */
#include "mif/mif_writer.h"

#include "rules/depth_lists.h"

namespace mif {

namespace {

// Both hexadecimal radixes are written as HEX, so an unsigned hexadecimal image reads back as
// signed.
const char* DataRadix(memread::MemoryImage::Radix radix) {
  switch (radix) {
    case memread::MemoryImage::Radix::SignedDecimal:
      return "DEC";
    case memread::MemoryImage::Radix::UnsignedDecimal:
      return "UNS";
    case memread::MemoryImage::Radix::Hex:
    case memread::MemoryImage::Radix::UnsignedHex:
      break;
  }
  return "HEX";
}

}  // namespace

std::string MifText(const memread::MemoryImage& image) {
  std::string text = "WIDTH = " + image.dataWidth.text + ";\n" + "DEPTH = " + image.depth.text + ";\n" +
                     "ADDRESS_RADIX = UNS;\n" + "DATA_RADIX = " + DataRadix(image.radix) + ";\n" + "CONTENT BEGIN\n";
  const int count = rules::DepthCount(image.depth.text);
  // Each pass extends last while the next value equals this one. With values 0 0 5 the entries are
  // "[0..1] : 0;" and "2 : 5;". A depth whose count is 0 writes no entries.
  for (int first = 0; first < count;) {
    const std::string& value = image.values[static_cast<std::size_t>(first)];
    int last = first;
    while (last + 1 < count && image.values[static_cast<std::size_t>(last + 1)] == value) ++last;
    const std::string address =
        first == last ? std::to_string(first) : "[" + std::to_string(first) + ".." + std::to_string(last) + "]";
    text += "  " + address + " : " + value + ";\n";
    first = last + 1;
  }
  return text + "END;\n";
}

}  // namespace mif
