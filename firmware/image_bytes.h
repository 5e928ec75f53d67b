// The bytes of a memory image's words, as a firmware image holds them.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "memread/byte_layout.h"
#include "memread/memory_image.h"

namespace firmware {

struct ImageBytes {
  std::uint32_t start = 0;          // the byte address of bytes[0]: the offset
  std::vector<std::uint8_t> bytes;  // every word up to the depth, in the layout's byte order
};

// The words of the image up to its depth, each ceil(data width / 8) bytes:
// hexadecimal values as they are, decimal ones in two's complement of the data
// width. Or the problem that keeps them from a firmware image: a value that
// takes more bytes than a word has (one too wide for the data width may
// still fit), or words that pass the last byte address 0xFFFFFFFF.
std::variant<ImageBytes, std::string> BytesOfImage(const memread::MemoryImage& image,
                                                   const memread::ByteLayout& layout);

// A firmware image's file of a memory image, or the problem that keeps the
// image from it.
struct ImageFile {
  std::string bytes;
  std::string problem;  // "" when the bytes were made
};

// The file a format's writer makes of the image's bytes, or BytesOfImage's problem.
ImageFile FileOfImage(const memread::MemoryImage& image, const memread::ByteLayout& layout,
                      std::string (*write)(const ImageBytes& bytes));

}  // namespace firmware
