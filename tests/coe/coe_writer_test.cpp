/*
 * Checks the text coe::CoeText writes. The header statements come in a fixed order with CR LF
 * endings, and COMPNAME and SIGNED appear only where they apply. Values follow eight per line,
 * comma-separated, ending in a semicolon, with every address written even when unset. Unsigned
 * hexadecimal values are also read back through coetest::ReadBytes and coe::ImageOf and keep their
 * radix.
 */
#include "coe/coe_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "coe/coe_image.h"
#include "tests/coe/coe_test_support.h"

namespace {

using Radix = memread::MemoryImage::Radix;
using readtest::Image16;

TEST(CoeWriter, HasTheHeaderTheDialogReadsAndOneValuePerAddress) {
  // Five values are given, so the other eleven of the 16 addresses are written as 0.
  auto image = Image16(Radix::SignedDecimal, {"-1", "127", "0", "0", "5"});
  image.name.text = "Rom16";
  EXPECT_EQ(
      coe::CoeText(image),
      "COMPNAME = Rom16;\r\nADDRESSWIDTH = 4;\r\nDEPTH = 16;\r\nDATAWIDTH = 8;\r\nRADIX = 10;\r\nSIGNED = TRUE;\r\n"
      "DATA =\r\n -1, 127, 0, 0, 5, 0, 0, 0,\r\n 0, 0, 0, 0, 0, 0, 0, 0;\r\n");
  // Signed hexadecimal with no name: neither COMPNAME nor SIGNED is written.
  image = Image16(Radix::Hex, {"FF"});
  const std::string hex = coe::CoeText(image);
  EXPECT_EQ(hex.substr(0, hex.find("DATA =")),
            "ADDRESSWIDTH = 4;\r\nDEPTH = 16;\r\nDATAWIDTH = 8;\r\nRADIX = 16;\r\n");  // no name, no SIGNED
  EXPECT_NE(coe::CoeText(Image16(Radix::UnsignedDecimal, {})).find("SIGNED = FALSE;"), std::string::npos);
}

// Only a coefficient file tells signed from unsigned hexadecimal values.
TEST(CoeWriter, UnsignedHexadecimalValuesReadBackUnsigned) {
  const std::string text = coe::CoeText(Image16(Radix::UnsignedHex, {"FF"}));
  EXPECT_NE(text.find("RADIX = 16;\r\nSIGNED = FALSE;\r\n"), std::string::npos) << text;
  // The written text is read back as a file with the dialog's context.
  const auto result = coetest::ReadBytes(text);
  ASSERT_TRUE(result.contents) << result.messages.front();
  EXPECT_EQ(coe::ImageOf(*result.contents).radix, Radix::UnsignedHex);
}

}  // namespace
