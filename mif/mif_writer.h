// Writes a memory image as a memory initialization file: WIDTH, DEPTH,
// ADDRESS_RADIX = UNS, DATA_RADIX (HEX, DEC for signed decimal, UNS for
// unsigned decimal), then CONTENT BEGIN, one entry per run of equal values
// (a range when the run is longer than one address) and END;. The file keeps
// no component name, no address width (the depth selects it on reading) and
// no signedness of hexadecimal values: they read back as signed.
#pragma once

#include <string>

#include "memread/memory_image.h"

namespace mif {

std::string MifText(const memread::MemoryImage& image);

}  // namespace mif
