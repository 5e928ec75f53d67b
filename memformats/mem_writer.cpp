/*
 * Writes a memory image as memory text: one hexadecimal value on each line, for each word of its
 * depth.
 */
#include "memformats/mem_writer.h"

#include "memformats/digits.h"
#include "rules/depth_lists.h"
#include "rules/field_rules.h"

namespace memformats {

std::string MemText(const MemoryImage& image) {
  const int dataWidth = static_cast<int>(rules::LeadingNumberValue(image.dataWidth));
  std::string text;
  for (int i = 0; i < rules::DepthCount(image.depth); ++i) {
    const std::string& value = image.values[static_cast<std::size_t>(i)];
    // Decimal values are turned into hexadecimal at the image's data width.
    text += (image.radix == MemoryImage::Radix::Hex ? value : DecimalToHex(value, dataWidth)) + "\n";
  }
  return text;
}

}  // namespace memformats
