/*
 * Prints one file for `memfile show`: either its JSON, or its messages followed by a table of
 * address, hex address, stored value, the value's unsigned decimal reading and a "*" beside values
 * marked too wide. All unsigned readings and column widths are worked out in a first pass, so
 * every row of the table lines up.
 */
#include <algorithm>
#include <iomanip>

#include "frontend/batch/json_writer.h"
#include "memfile/commands.h"
#include "memfile/loaded_file.h"
#include "memfile/unsigned_value.h"
#include "rules/depth_lists.h"
#include "rules/field_rules.h"
#include "rules/terminal_text.h"

namespace memfile {

int RunShow(const CommandLine& line, FileSource& files, std::ostream& out) {
  // Only the first file named is read.
  const std::string& path = line.files.front();
  const FileReading reading = files.Read(path);
  if (line.json) {
    out << batch::ToJson(FileJson(path, reading)) << '\n';
    // The JSON is printed for an unloaded file too, and the status is still 1.
    return reading.loaded ? 0 : 1;
  }
  PrintMessages(out, reading.messages);
  if (!reading.loaded) return 1;

  const auto& state = reading.state;
  const int depth = rules::DepthCount(state.Depth);
  // The data width is the number at the start of the DataWidth text, used to read negative signed
  // values in two's complement.
  const int dataWidth = static_cast<int>(rules::LeadingNumberValue(state.DataWidth));
  // A missing radix choice counts as decimal.
  const bool hex = state.RadixIsHex.value_or(false);
  std::vector<std::string> unsignedValues;
  // The widths start at the headings' lengths (5 and 8), so a column is never narrower than its
  // title.
  std::size_t valueWidth = std::string("value").size();
  std::size_t unsignedWidth = std::string("unsigned").size();
  for (int address = 0; address < depth; ++address) {
    const std::string& value = state.InitValues[static_cast<std::size_t>(address)];
    unsignedValues.push_back(UnsignedDecimal(value, hex, dataWidth));
    valueWidth = std::max(valueWidth, value.size());
    unsignedWidth = std::max(unsignedWidth, unsignedValues.back().size());
  }

  out << rules::EscapeControlCharacters(path) << ": " << Shape(state) << '\n';
  const auto row = [&](const std::string& address, const std::string& hexAddress, const std::string& value,
                       const std::string& unsignedValue, const std::string& mark) {
    // setw applies only to the next field, so it is set for each one; the address is right-aligned
    // in 7 columns, the width of "address".
    out << std::right << std::setw(7) << address << "  " << std::left << std::setw(4) << hexAddress << "  "
        << std::setw(static_cast<int>(valueWidth)) << value << "  " << std::right
        << std::setw(static_cast<int>(unsignedWidth)) << unsignedValue << mark << '\n';
  };
  row("address", "hex", "value", "unsigned", "");
  for (int address = 0; address < depth; ++address) {
    const auto slot = static_cast<std::size_t>(address);
    row(std::to_string(address), HexAddress(address), state.InitValues[slot], unsignedValues[slot],
        state.InitValueMarks[slot].empty() ? "" : "  *");
  }
  return 0;
}

}  // namespace memfile
