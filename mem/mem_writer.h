// Writes a memory image as memory text: one hexadecimal word per line for
// each address up to the depth, every word with as many digits as the data
// width takes (ceil(width / 4); a value too wide for it keeps its own
// digits), leading zeros added. Decimal values become hexadecimal in two's
// complement of the data width (see DecimalToHex for values too wide for it).
// Such a file keeps no component name, widths, depth or radix: it is read back
// with the dialog's own, as hexadecimal values.
#pragma once

#include <string>

#include "memread/memory_image.h"

namespace mem {

std::string MemText(const memread::MemoryImage& image);

}  // namespace mem
