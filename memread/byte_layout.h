// Where the words of a memory lie in a firmware image, a file of bytes at
// byte addresses: word 0 starts at the offset, each word takes ceil(data
// width / 8) bytes, most significant byte first unless little-endian. The
// dialogs read no such file and leave it as it is.
#pragma once

#include <cstdint>

namespace memread {

struct ByteLayout {
  std::uint32_t offset = 0;  // the byte address of word 0
  bool littleEndian = false;
};

}  // namespace memread
