// Writes a memory image as a coefficient file, with the header statements the
// memory dialog reads back: COMPNAME (when the image has a name),
// ADDRESSWIDTH, DEPTH, DATAWIDTH, RADIX, SIGNED (unless the values are
// signed hexadecimal, which they are read as without it), and DATA with one
// value per address up to the depth. Lines end in CR LF.
#pragma once

#include <string>

#include "memread/memory_image.h"

namespace coe {

std::string CoeText(const memread::MemoryImage& image);

}  // namespace coe
