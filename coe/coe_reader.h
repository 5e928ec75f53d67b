// Reading a coefficient file: scanning it into header records and data
// values, then judging what was read. Every problem is passed to the message
// sink the moment it is found.
#pragma once

#include <sys/types.h>

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "coe/message_sink.h"
#include "rules/width_tables.h"

namespace coe {

// Reads from an open file as POSIX read does. Tests pass their own to make a
// read fail part-way.
using ReadFunction = ssize_t (*)(int fd, void* buffer, std::size_t size);

// What the reader needs of the dialog.
struct CoeReadContext {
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
};

struct HeaderRecord {
  long line = 0;  // 0: the file has no such statement
  std::string keyword;
  std::string value;  // in the file's letter case
  bool given() const { return line > 0; }
};

// A clean file: what the dialog applies.
struct CoeFileContents {
  HeaderRecord compName, addressWidth, depth, dataWidth, radix, defaultValue, isSigned;
  std::string depthInUse;  // the depth-list entry to select, e.g. "64"
  bool radixIsHex = false;
  bool valuesSigned = false;
  // Slot n holds the value of address n, normalised with
  // TruncateLeadingZerosAndSpaces (the DEFAULT value, or "0", beyond the data).
  std::array<std::string, 256> initValues;
};

// A run-time failure while opening or reading the file: the platform's error
// number and its description. A path that no longer names a regular file
// (replaced by a named pipe or a device since it was tested) fails with EINVAL
// and kNotARegularFile; a folder with EISDIR.
inline constexpr const char* kNotARegularFile = "Not a regular file";

struct CoeReadFailure : std::runtime_error {
  CoeReadFailure(int number, const std::string& description) : std::runtime_error(description), errorNumber(number) {}
  int errorNumber;
};

// Scans and judges the file. Returns the contents when nothing failed;
// otherwise every message has gone to the sink and the result is empty. Throws
// CoeReadFailure when the file cannot be opened or read; the file is closed on
// every way out.
std::optional<CoeFileContents> ReadCoeFile(const CoeReadContext& context, const MessageSink& sink);

}  // namespace coe
