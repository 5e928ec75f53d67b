// Writes the bytes of a memory's words as an S-record file: an S0 header
// without text, data records of up to 16 bytes with the fewest address bytes
// that reach the last byte (S1, S2 or S3), an S5 record that counts them, and
// the termination record that matches them (S9, S8 or S7). Lines end in a
// line feed.
#pragma once

#include <string>

#include "firmware/image_bytes.h"

namespace srec {

std::string SRecordText(const firmware::ImageBytes& image);

// The file of a memory image's words at the layout, or the problem that keeps
// the image from it (see firmware::BytesOfImage).
firmware::ImageFile SRecordFile(const memread::MemoryImage& image, const memread::ByteLayout& layout);

}  // namespace srec
