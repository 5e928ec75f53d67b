/*
 * Builds the coefficient-file text statement by statement, each as keyword, " = ", value, ";" and
 * CR LF, then a DATA list holding one image value per address.
 */
#include "coe/coe_writer.h"

#include "memread/memory_image.h"
#include "rules/depth_lists.h"

namespace coe {

namespace {

constexpr const char* kLineEnd = "\r\n";
constexpr int kValuesPerLine = 8;

std::string Statement(const std::string& keyword, const std::string& value) {
  return keyword + " = " + value + ";" + kLineEnd;
}

}  // namespace

std::string CoeText(const memread::MemoryImage& image) {
  std::string text;
  if (!image.name.text.empty()) text += Statement("COMPNAME", image.name.text);
  text += Statement("ADDRESSWIDTH", image.addressWidth.text);
  text += Statement("DEPTH", image.depth.text);
  text += Statement("DATAWIDTH", image.dataWidth.text);
  text += Statement("RADIX", memread::IsHex(image.radix) ? "16" : "10");
  // Values are signed without a SIGNED statement.
  if (image.radix != memread::MemoryImage::Radix::Hex) {
    text += Statement("SIGNED", memread::IsSigned(image.radix) ? "TRUE" : "FALSE");
  }
  const int count = rules::DepthCount(image.depth.text);
  text += "DATA =";
  for (int i = 0; i < count; ++i) {
    // Each kValuesPerLine-th value starts a new line with one leading blank, and the others follow
    // a blank. With a depth of 10, values 0 to 7 share the first line and 8 and 9 the second, and
    // only the last value ends in ";".
    text += i % kValuesPerLine == 0 ? std::string(kLineEnd) + " " : " ";
    text += image.values[static_cast<std::size_t>(i)] + (i + 1 < count ? "," : ";");
  }
  return text + kLineEnd;
}

}  // namespace coe
