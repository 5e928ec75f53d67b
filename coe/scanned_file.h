// What the scanner collects from a coefficient file: the last statement of
// each header keyword and the data values in file order.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "memread/file_text.h"
#include "rules/ascii_text.h"

namespace coe {

// The coefficient-file reader keeps its texts as every memory-file reader does.
using memread::FileText;
using rules::ascii::UpperCase;

// The seven header keywords, in the order their records are held.
enum class HeaderKeyword { CompName, AddressWidth, Depth, DataWidth, Radix, Default, Signed };
inline constexpr std::array<const char*, 7> kHeaderKeywords = {"COMPNAME", "ADDRESSWIDTH", "DEPTH", "DATAWIDTH",
                                                               "RADIX",    "DEFAULT",      "SIGNED"};

// InitValues has 256 slots: values past them are counted, never stored.
inline constexpr std::size_t kMaxStoredValues = 256;

struct ScannedRecord {
  long line = 0;  // 0: the file has no such statement
  std::string keyword;
  FileText value;  // in the file's letter case
  bool given() const { return line > 0; }
};

struct DataValue {
  long line = 0;  // where the value begins
  FileText text;  // upper case
};

struct ScannedFile {
  std::array<ScannedRecord, 7> records;
  std::vector<DataValue> dataValues;  // the first kMaxStoredValues only
  long long valueCount = 0;           // every data value of the file

  ScannedRecord& record(HeaderKeyword keyword) { return records[static_cast<std::size_t>(keyword)]; }
  const ScannedRecord& record(HeaderKeyword keyword) const { return records[static_cast<std::size_t>(keyword)]; }
};

}  // namespace coe
