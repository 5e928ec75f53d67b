// What a memory-file reader is given: the file's path and what it needs of
// the memory dialog.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

#include "memread/byte_layout.h"
#include "rules/width_tables.h"

namespace memread {

// Reads from an open file as POSIX read does. Tests pass their own to make a
// read fail part-way.
using ReadFunction = ssize_t (*)(int fd, void* buffer, std::size_t size);

struct ReadContext {
  std::string path;          // as the load command passed it; named in every line message
  std::string reservedName;  // "BRELT", "TWINOX", "CLAVO"
  std::string addressWidth;  // the dialog's field texts, used where the file gives none
  std::string dataWidth;
  std::string depth;
  int minAddressWidth = 4;
  int maxAddressWidth = 8;
  int minDataWidth = 2;
  int maxDataWidth = 31;
  const rules::WidthTables* tables = nullptr;  // nullptr: tables filled by the reader itself
  ReadFunction read = nullptr;                 // nullptr: POSIX read
  ByteLayout layout;                           // read by the firmware-image readers alone
};

}  // namespace memread
