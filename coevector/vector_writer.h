// Writes a memory image as a coefficient file in the vector keyword style:
// radix 16, every value up to the depth, eight a line, separated by commas.
// Decimal values become hexadecimal in two's complement of the data width.
// Such a file keeps no component name, widths, depth or radix: it is read back
// with the dialog's own, as hexadecimal values.
#pragma once

#include <string>

#include "memread/memory_image.h"

namespace coevector {

std::string VectorText(const memread::MemoryImage& image);

}  // namespace coevector
