/*
 * Builds a raw image by putting image.start zero bytes before the image's bytes, and hands that
 * builder to the shared file maker.
 */
#include "binimage/bin_writer.h"

namespace binimage {

std::string BinaryText(const firmware::ImageBytes& image) {
  std::string bytes(image.start, '\0');
  bytes.append(image.bytes.begin(), image.bytes.end());
  return bytes;
}

firmware::ImageFile BinaryFile(const memread::MemoryImage& image, const memread::ByteLayout& layout) {
  return firmware::FileOfImage(image, layout, BinaryText);
}

}  // namespace binimage
