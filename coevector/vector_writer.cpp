/*
 * Writes the vector text of a memory image: a fixed radix-16 header, then each value up to the
 * depth, where decimal values are converted at the data width.
 */
#include "coevector/vector_writer.h"

#include "memread/digits.h"
#include "rules/depth_lists.h"
#include "rules/field_rules.h"

namespace coevector {

std::string VectorText(const memread::MemoryImage& image) {
  const int dataWidth = static_cast<int>(rules::LeadingNumberValue(image.dataWidth.text));
  const int depth = rules::DepthCount(image.depth.text);
  std::string text = "memory_initialization_radix = 16;\nmemory_initialization_vector =\n";
  for (int i = 0; i < depth; ++i) {
    const std::string& value = image.values[static_cast<std::size_t>(i)];
    text += memread::IsHex(image.radix) ? value : memread::DecimalToHex(value, dataWidth);
    // Eight values a line: after index 7, 15 and so on comes ",\n"; the last value closes the
    // vector with ";".
    text += i + 1 == depth ? ";\n" : i % 8 == 7 ? ",\n" : ", ";
  }
  // With depth 0 the loop writes nothing, so the vector is closed here.
  if (depth == 0) text += ";\n";
  return text;
}

}  // namespace coevector
