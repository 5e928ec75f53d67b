// A value as the memory dialog holds it, read as the unsigned number its bits
// make: what `memfile show` lists beside it.
#pragma once

#include <string>

namespace memfile {

// The unsigned decimal text of a stored value of any length. Hexadecimal and
// unsigned decimal values are their own number; a negative signed decimal
// value is read in two's complement of the data width (of more bits when it
// does not fit the data width, so that it stays too wide).
std::string UnsignedDecimal(const std::string& value, bool radixIsHex, int dataWidth);

}  // namespace memfile
