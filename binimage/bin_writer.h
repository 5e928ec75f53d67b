// Writes the bytes of a memory's words as a raw binary image: each byte at
// the file position of its address, zeros before the first.
#pragma once

#include <string>

#include "firmware/image_bytes.h"

namespace binimage {

std::string BinaryText(const firmware::ImageBytes& image);

// The file of a memory image's words at the layout, or the problem that keeps
// the image from it (see firmware::BytesOfImage).
firmware::ImageFile BinaryFile(const memread::MemoryImage& image, const memread::ByteLayout& layout);

}  // namespace binimage
