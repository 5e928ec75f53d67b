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
  if (!image.name.empty()) text += Statement("COMPNAME", image.name);
  text += Statement("ADDRESSWIDTH", image.addressWidth);
  text += Statement("DEPTH", image.depth);
  text += Statement("DATAWIDTH", image.dataWidth);
  text += Statement("RADIX", image.radix == memread::MemoryImage::Radix::Hex ? "16" : "10");
  if (image.radix != memread::MemoryImage::Radix::Hex) {
    text += Statement("SIGNED", image.radix == memread::MemoryImage::Radix::SignedDecimal ? "TRUE" : "FALSE");
  }
  const int count = rules::DepthCount(image.depth);
  text += "DATA =";
  for (int i = 0; i < count; ++i) {
    text += i % kValuesPerLine == 0 ? std::string(kLineEnd) + " " : " ";
    text += image.values[static_cast<std::size_t>(i)] + (i + 1 < count ? "," : ";");
  }
  return text + kLineEnd;
}

}  // namespace coe
