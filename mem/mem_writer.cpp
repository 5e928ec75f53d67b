#include "mem/mem_writer.h"

#include "memread/digits.h"
#include "rules/depth_lists.h"
#include "rules/field_rules.h"

namespace mem {

std::string MemText(const memread::MemoryImage& image) {
  const int dataWidth = static_cast<int>(rules::LeadingNumberValue(image.dataWidth));
  std::string text;
  for (int i = 0; i < rules::DepthCount(image.depth); ++i) {
    const std::string& value = image.values[static_cast<std::size_t>(i)];
    text += (image.radix == memread::MemoryImage::Radix::Hex ? value : memread::DecimalToHex(value, dataWidth)) + "\n";
  }
  return text;
}

}  // namespace mem
