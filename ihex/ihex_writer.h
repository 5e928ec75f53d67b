// Writes the bytes of a memory's words as an Intel HEX file: data records of
// up to 16 bytes that stay within 64 KiB, an extended linear address record
// (04) before the first record of every 64 KiB above the first, and the
// end-of-file record. Lines end in a line feed.
#pragma once

#include <string>

#include "firmware/image_bytes.h"

namespace ihex {

std::string IntelHexText(const firmware::ImageBytes& image);

// The file of a memory image's words at the layout, or the problem that keeps
// the image from it (see firmware::BytesOfImage).
firmware::ImageFile IntelHexFile(const memread::MemoryImage& image, const memread::ByteLayout& layout);

}  // namespace ihex
