/*
 * Builds memory text line by line for each address up to the image's depth, turning decimal values
 * into hexadecimal and padding every word to the width's digit count.
 */
#include "mem/mem_writer.h"

#include "memread/digits.h"
#include "rules/depth_lists.h"
#include "rules/field_rules.h"

namespace mem {

std::string MemText(const memread::MemoryImage& image) {
  const int dataWidth = static_cast<int>(rules::LeadingNumberValue(image.dataWidth.text));
  // Rounds up to whole hexadecimal digits: a data width of 10 gives (10 + 3) / 4 = 3 digits, so
  // "1F" is written as "01F".
  const std::size_t digits = static_cast<std::size_t>((dataWidth + 3) / 4);
  std::string text;
  for (int i = 0; i < rules::DepthCount(image.depth.text); ++i) {
    const std::string& value = image.values[static_cast<std::size_t>(i)];
    const std::string hex = memread::IsHex(image.radix) ? value : memread::DecimalToHex(value, dataWidth);
    if (hex.size() < digits) text.append(digits - hex.size(), '0');
    text += hex + "\n";
  }
  return text;
}

}  // namespace mem
