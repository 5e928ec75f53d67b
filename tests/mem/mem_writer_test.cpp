#include "mem/mem_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "mem/mem_reader.h"
#include "rules/number_text.h"
#include "rules/width_tables.h"
#include "tests/memread/read_test_support.h"

namespace {

using memread::MemoryImage;
using Radix = MemoryImage::Radix;

TEST(MemWriter, HasOneHexadecimalWordPerAddress) {
  const std::string hex = mem::MemText(readtest::Image16(Radix::Hex, {"FF", "1A"}));
  EXPECT_EQ(hex, "FF\n1A\n" + std::string("00\n") + "00\n00\n00\n00\n00\n00\n00\n00\n00\n00\n00\n00\n00\n");
  const std::string decimal = mem::MemText(readtest::Image16(Radix::SignedDecimal, {"-1", "-128", "127", "300"}));
  EXPECT_EQ(decimal.substr(0, 14), "FF\n80\n7F\n12C\n0");
}

// Every word has the digits the data width takes, so that the columns line up;
// a value too wide for the width keeps the digits it has.
TEST(MemWriter, GivesEveryWordTheDigitsOfTheDataWidth) {
  const struct {
    std::string dataWidth;
    Radix radix;
    std::string value;
    std::string word;
  } cases[] = {
      {"2", Radix::Hex, "3", "3"},
      {"5", Radix::Hex, "1", "01"},
      {"12", Radix::UnsignedDecimal, "10", "00A"},
      {"13", Radix::SignedDecimal, "-1", "1FFF"},
      {"31", Radix::Hex, "0", "00000000"},
      {"8", Radix::Hex, "1FF", "1FF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dataWidth + " bits: " + c.value);
    auto image = readtest::Image16(c.radix, {c.value});
    image.dataWidth.text = c.dataWidth;
    const std::string text = mem::MemText(image);
    EXPECT_EQ(text.substr(0, text.find('\n')), c.word);
    EXPECT_EQ(text.substr(text.rfind('\n', text.size() - 2) + 1),
              std::string(static_cast<std::size_t>((std::stoi(c.dataWidth) + 3) / 4), '0') + "\n");
  }
}

bool FitsDataWidth(const std::string& decimal, int width, bool isSigned) {
  const rules::WidthTables& tables = readtest::Tables();
  if (!isSigned) return rules::FitsLimit(decimal, tables.unsignedMaxDigits(width), tables.unsignedMaxValue(width));
  const bool negative = decimal.front() == '-';
  const rules::Sign sign = negative ? rules::Sign::Negative : rules::Sign::Positive;
  return rules::FitsLimit(decimal.substr(negative ? 1 : 0), tables.signedLimitDigits(sign, width),
                          tables.signedLimit(sign, width));
}

// Memory text keeps no radix: decimal values read back as their bits in the data width.
TEST(MemWriter, KeepsTheValuesAsTheirBitsInTheDataWidth) {
  for (const auto& image : readtest::SampleImages()) {
    SCOPED_TRACE(image.depth.text);
    auto context = readtest::DialogContext("");
    context.addressWidth = image.addressWidth.text;
    context.dataWidth = image.dataWidth.text;
    context.depth = image.depth.text;
    const auto result = readtest::Read(mem::ReadMemFile, "values.mem", mem::MemText(image), context);
    ASSERT_TRUE(result.image) << result.messages.front().text;
    EXPECT_EQ(result.image->depth.text, image.depth.text);
    ASSERT_EQ(result.image->radix, Radix::Hex);
    const int width = std::stoi(image.dataWidth.text);
    for (std::size_t i = 0; i < 256; ++i) {
      const std::string& read = result.image->values[i];
      const std::string& written = image.values[i];
      if (image.radix == Radix::Hex) {
        EXPECT_EQ(read, written) << i;
      } else {
        // The decimal value back from its hexadecimal bits, as Generate turns
        // it; a value too wide for the data width stays too wide.
        const bool isSigned = image.radix == Radix::SignedDecimal;
        const std::string decimal = rules::ConvertHexToDecimal(read, width, isSigned);
        EXPECT_EQ(decimal, FitsDataWidth(written, width, isSigned) ? written : "") << i;
      }
    }
  }
}

}  // namespace
