/*
 * Turns a read coefficient file into the memory image that every format gives, keeping each header
 * value with its line so that messages can still point at it.
 */
#include "coe/coe_image.h"

namespace coe {

namespace {

memread::FileField FieldOf(const HeaderRecord& record) {
  return {record.value, record.line};
}

}  // namespace

memread::MemoryImage ImageOf(const CoeFileContents& contents) {
  using Radix = memread::MemoryImage::Radix;
  memread::MemoryImage image;
  image.name = FieldOf(contents.compName);
  image.addressWidth = FieldOf(contents.addressWidth);
  image.dataWidth = FieldOf(contents.dataWidth);
  // The depth in use, stated or not.
  image.depth = {contents.depthInUse, contents.depth.line};
  if (contents.radixIsHex) {
    // Hex and signed make Radix::Hex and hex unsigned makes UnsignedHex; decimal maps to
    // SignedDecimal or UnsignedDecimal the same way.
    image.radix = contents.valuesSigned ? Radix::Hex : Radix::UnsignedHex;
  } else {
    image.radix = contents.valuesSigned ? Radix::SignedDecimal : Radix::UnsignedDecimal;
  }
  image.values = contents.initValues;
  image.valueLines = contents.valueLines;
  return image;
}

std::optional<memread::MemoryImage> ReadCoeImage(const memread::ReadContext& context,
                                                 const memread::MessageSink& sink) {
  const auto contents = ReadCoeFile(context, sink);
  if (!contents) return std::nullopt;
  return ImageOf(*contents);
}

}  // namespace coe
