#include "mem/mem_writer.h"

#include "memread/digits.h"
#include "rules/depth_lists.h"
#include "rules/field_rules.h"

namespace mem {

std::string MemText(const memread::MemoryImage& image) {
  const int dataWidth = static_cast<int>(rules::LeadingNumberValue(image.dataWidth.text));
  std::string text;
  for (int i = 0; i < rules::DepthCount(image.depth.text); ++i) {
    const std::string& value = image.values[static_cast<std::size_t>(i)];
    text += (memread::IsHex(image.radix) ? value : memread::DecimalToHex(value, dataWidth)) + "\n";
  }
  return text;
}

}  // namespace mem
