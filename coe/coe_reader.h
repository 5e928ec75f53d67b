// Reading a coefficient file: scanning it into header records and data
// values, then judging what was read. Every problem is passed to the message
// sink the moment it is found.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "memread/message_sink.h"
#include "memread/read_context.h"
#include "memread/read_failure.h"

namespace coe {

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
  // TruncateLeadingZerosAndSpaces (the DEFAULT value, or "0", beyond the data),
  // and the line of the data value or DEFAULT statement that gives it (0 for none).
  std::array<std::string, 256> initValues;
  std::array<long, 256> valueLines{};
};

// Scans and judges the file. Returns the contents when nothing failed;
// otherwise every message has gone to the sink and the result is empty. Throws
// memread::ReadFailure when the file cannot be opened or read; the file is
// closed on every way out.
std::optional<CoeFileContents> ReadCoeFile(const memread::ReadContext& context, const memread::MessageSink& sink);

}  // namespace coe
