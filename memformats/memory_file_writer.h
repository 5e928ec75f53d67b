// The text of a memory image in one of the formats.
#pragma once

#include <string>

#include "memformats/file_format.h"
#include "memread/byte_layout.h"
#include "memread/memory_image.h"

namespace memformats {

// The .coe, .mif or .mem text of the image.
std::string MemoryFileText(FileFormat format, const memread::MemoryImage& image);

// The file of the image in any format, its words laid out as the layout says
// in a firmware image; or the problem that keeps the image from a firmware
// image (see firmware::BytesOfImage).
struct FileBytes {
  std::string bytes;
  std::string problem;  // "" when the bytes were made
};
FileBytes MemoryFileBytes(FileFormat format, const memread::MemoryImage& image, const memread::ByteLayout& layout);

}  // namespace memformats
