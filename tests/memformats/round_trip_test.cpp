// An image written in one format and read back gives the same widths, depth,
// radix and values; so does a coefficient file converted to a memory
// initialization file and back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coe/coe_writer.h"
#include "mem/mem_reader.h"
#include "mem/mem_writer.h"
#include "memread/memory_image.h"
#include "mif/mif_reader.h"
#include "mif/mif_writer.h"
#include "rules/depth_lists.h"
#include "rules/number_text.h"
#include "rules/width_tables.h"
#include "tests/coe/coe_test_support.h"
#include "tests/memformats/memformats_test_support.h"

namespace {

using memread::MemoryImage;

// Builds an image named "Table7" whose first DepthCount(depth) slots cycle through `values`: at
// depth 16 with five values, slot 15 gets values[15 % 5], which is "FF".
MemoryImage Image(const std::string& addressWidth, const std::string& depth, const std::string& dataWidth,
                  MemoryImage::Radix radix, const std::vector<std::string>& values) {
  MemoryImage image{"Table7", addressWidth, dataWidth, depth, radix, {}};
  // The whole values array is compared after a read, so slots past the depth need a fixed value.
  image.values.fill("0");
  const int count = rules::DepthCount(image.depth);
  for (int i = 0; i < count; ++i)
    image.values[static_cast<std::size_t>(i)] = values[static_cast<std::size_t>(i) % values.size()];
  return image;
}

// Images the dialog can hold: every radix, the smallest and largest shapes, a
// value too wide for the data width among them.
std::vector<MemoryImage> Images() {
  using Radix = MemoryImage::Radix;
  // The shapes span address width 4 to 8 and data width 2 to 31. "100" in hexadecimal at width 8
  // and signed "5" at width 2, outside −2..1, are too wide; "2147483647" is exactly 2^31 − 1, the
  // largest unsigned value at width 31.
  return {
      Image("4", "16", "8", Radix::Hex, {"FF", "0", "1A", "100", "7"}),
      Image("5", "32", "2", Radix::SignedDecimal, {"-2", "1", "0", "-1", "5"}),
      Image("6", "48", "31", Radix::UnsignedDecimal, {"2147483647", "0", "3", "3", "3"}),
      Image("8", "256", "16", Radix::SignedDecimal, {"-32768", "32767", "-1", "0", "12", "12"}),
      Image("7", "112", "12", Radix::Hex, {"ABC", "0", "0"}),
  };
}

// The image as the dialog would hold it after loading these contents.
MemoryImage ImageOf(const coe::CoeFileContents& contents) {
  // The hexadecimal flag wins over the signed flag; with neither set, the radix is unsigned
  // decimal.
  const auto radix = contents.radixIsHex     ? MemoryImage::Radix::Hex
                     : contents.valuesSigned ? MemoryImage::Radix::SignedDecimal
                                             : MemoryImage::Radix::UnsignedDecimal;
  // The contents' depth in use becomes the image's depth, which the tests compare with the depth
  // that was written.
  return {contents.compName.value, contents.addressWidth.value, contents.dataWidth.value, contents.depthInUse, radix,
          contents.initValues};
}

// Unsigned text is checked against the unsigned limit for the width. Signed text has any leading
// '-' removed and its magnitude checked against the limit for that sign.
bool FitsDataWidth(const std::string& decimal, int width, bool isSigned) {
  const rules::WidthTables& tables = coetest::Tables();
  if (!isSigned) return rules::FitsLimit(decimal, tables.unsignedMaxDigits(width), tables.unsignedMaxValue(width));
  const bool negative = decimal.front() == '-';
  const rules::Sign sign = negative ? rules::Sign::Negative : rules::Sign::Positive;
  return rules::FitsLimit(decimal.substr(negative ? 1 : 0), tables.signedLimitDigits(sign, width),
                          tables.signedLimit(sign, width));
}

// The name is left out; only the coefficient read checks it.
void ExpectSameShapeRadixAndValues(const MemoryImage& read, const MemoryImage& written) {
  EXPECT_EQ(read.addressWidth, written.addressWidth);
  EXPECT_EQ(read.dataWidth, written.dataWidth);
  EXPECT_EQ(read.depth, written.depth);
  EXPECT_EQ(read.radix, written.radix);
  EXPECT_EQ(read.values, written.values);
}

// Any message, even a warning, fails the check; gtest evaluates the streamed front() only on
// failure, when messages is not empty. A failed read gives a default image, so the comparisons
// fail instead of dereferencing nothing.
MemoryImage ReadCoe(const std::string& text) {
  const auto result = coetest::ReadBytes(text);
  EXPECT_TRUE(result.messages.empty()) << result.messages.front();
  return result.contents ? ImageOf(*result.contents) : MemoryImage{};
}

// Only the contents are required here, so warnings are allowed.
MemoryImage ReadMif(const std::string& text) {
  const auto result = memformatstest::ReadMif(text);
  EXPECT_TRUE(result.contents) << result.messages.front().text;
  return result.contents ? ImageOf(*result.contents) : MemoryImage{};
}

// Each image goes four ways: written and read as a coefficient file, written and read as a memory
// initialization file, and converted through each format to the other.
TEST(RoundTrip, CoefficientAndMemoryInitializationFilesKeepShapeRadixAndValues) {
  for (const auto& image : Images()) {
    // The depth differs for each sample image, so the trace names the failing image.
    SCOPED_TRACE(image.depth);
    const MemoryImage fromCoe = ReadCoe(coe::CoeText(image));
    ExpectSameShapeRadixAndValues(fromCoe, image);
    EXPECT_EQ(fromCoe.name, image.name);
    ExpectSameShapeRadixAndValues(ReadMif(mif::MifText(image)), image);
    // Converted from one to the other and back.
    ExpectSameShapeRadixAndValues(ReadCoe(coe::CoeText(ReadMif(mif::MifText(fromCoe)))), image);
    // The converse path: coefficient file first, then memory initialization file.
    ExpectSameShapeRadixAndValues(ReadMif(mif::MifText(ReadCoe(coe::CoeText(image)))), image);
  }
}

// Memory text has no header, so the shape comes from the context; every one of the 256 slots is
// checked, including "0" past the depth.
TEST(RoundTrip, MemoryTextKeepsTheValuesAsTheirBitsInTheDataWidth) {
  for (const auto& image : Images()) {
    SCOPED_TRACE(image.depth);
    auto context = coetest::DialogContext("");
    context.addressWidth = image.addressWidth;
    context.dataWidth = image.dataWidth;
    context.depth = image.depth;
    const auto result = memformatstest::ReadMem(mem::MemText(image), context);
    ASSERT_TRUE(result.contents) << result.messages.front().text;
    EXPECT_EQ(result.contents->depthInUse, image.depth);
    // Memory text holds only hexadecimal words, so the contents come back hexadecimal whatever
    // radix was written.
    ASSERT_TRUE(result.contents->radixIsHex);
    const int width = std::stoi(image.dataWidth);
    for (std::size_t i = 0; i < 256; ++i) {
      const std::string& read = result.contents->initValues[i];
      const std::string& written = image.values[i];
      if (image.radix == MemoryImage::Radix::Hex) {
        EXPECT_EQ(read, written) << i;
      } else {
        // The decimal value back from its hexadecimal bits, as Generate turns
        // it; a value too wide for the data width stays too wide.
        const bool isSigned = image.radix == MemoryImage::Radix::SignedDecimal;
        const std::string decimal = rules::ConvertHexToDecimal(read, width, isSigned);
        // Signed "5" at width 2 was written as hexadecimal 5, which is too wide for −2..1, so ""
        // is expected back.
        EXPECT_EQ(decimal, FitsDataWidth(written, width, isSigned) ? written : "") << i;
      }
    }
  }
}

}  // namespace
