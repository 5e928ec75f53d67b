/*
 * Checks the exact text each writer makes from a 16-word, 8-bit image: the coefficient file's CR
 * LF header and its comma-separated data, the memory initialization file's address ranges for runs
 * of equal values, and the memory text's one zero-padded hexadecimal word per line. Each image
 * holds "99" at address 16, past the depth, so a writer that ran past the depth would show it in
 * the text.
 */
#include <gtest/gtest.h>

#include <string>

#include "coe/coe_writer.h"
#include "mem/mem_writer.h"
#include "memread/memory_image.h"
#include "mif/mif_writer.h"

namespace {

using memread::MemoryImage;

// Puts `first` from address 0 and "0" in the other slots; the name is left as default-constructed,
// which gives a coefficient file with no COMPNAME line.
MemoryImage Image(MemoryImage::Radix radix, std::initializer_list<std::string> first) {
  MemoryImage image;
  image.addressWidth = "4";
  image.dataWidth = "8";
  image.depth = "16";
  image.radix = radix;
  image.values.fill("0");
  std::size_t i = 0;
  for (const auto& value : first) image.values[i++] = value;
  image.values[16] = "99";  // beyond the depth: never written
  return image;
}

// The data rows hold eight values each, with a comma between values and a semicolon after the
// last; SIGNED is TRUE for signed decimal, FALSE for unsigned decimal and left out for
// hexadecimal.
TEST(Writers, CoefficientFileHasTheHeaderTheDialogReadsAndOneValuePerAddress) {
  auto image = Image(MemoryImage::Radix::SignedDecimal, {"-1", "127", "0", "0", "5"});
  image.name = "Rom16";
  EXPECT_EQ(
      coe::CoeText(image),
      "COMPNAME = Rom16;\r\nADDRESSWIDTH = 4;\r\nDEPTH = 16;\r\nDATAWIDTH = 8;\r\nRADIX = 10;\r\nSIGNED = TRUE;\r\n"
      "DATA =\r\n -1, 127, 0, 0, 5, 0, 0, 0,\r\n 0, 0, 0, 0, 0, 0, 0, 0;\r\n");
  image = Image(MemoryImage::Radix::Hex, {"FF"});
  const std::string hex = coe::CoeText(image);
  EXPECT_EQ(hex.substr(0, hex.find("DATA =")),
            "ADDRESSWIDTH = 4;\r\nDEPTH = 16;\r\nDATAWIDTH = 8;\r\nRADIX = 16;\r\n");  // no name, no SIGNED
  EXPECT_NE(coe::CoeText(Image(MemoryImage::Radix::UnsignedDecimal, {})).find("SIGNED = FALSE;"), std::string::npos);
}

TEST(Writers, MemoryInitializationFileGivesRunsOfEqualValuesAsRanges) {
  // Two or more equal neighbours become a [first..last] range and a lone value keeps its own
  // address; the zeros after address 5 run to 15, the depth minus one.
  EXPECT_EQ(mif::MifText(Image(MemoryImage::Radix::UnsignedDecimal, {"1", "2", "2", "0", "0", "3"})),
            "WIDTH = 8;\nDEPTH = 16;\nADDRESS_RADIX = UNS;\nDATA_RADIX = UNS;\nCONTENT BEGIN\n"
            "  0 : 1;\n  [1..2] : 2;\n  [3..4] : 0;\n  5 : 3;\n  [6..15] : 0;\nEND;\n");
  EXPECT_NE(mif::MifText(Image(MemoryImage::Radix::SignedDecimal, {})).find("DATA_RADIX = DEC;"), std::string::npos);
  EXPECT_NE(mif::MifText(Image(MemoryImage::Radix::Hex, {})).find("DATA_RADIX = HEX;"), std::string::npos);
}

TEST(Writers, MemoryTextHasOneHexadecimalWordPerAddress) {
  const std::string hex = mem::MemText(Image(MemoryImage::Radix::Hex, {"FF", "1A"}));
  // Every word has the two digits that width 8 takes, so the zeros are written "00".
  EXPECT_EQ(hex, "FF\n1A\n" + std::string("00\n") + "00\n00\n00\n00\n00\n00\n00\n00\n00\n00\n00\n00\n00\n");
  const std::string decimal = mem::MemText(Image(MemoryImage::Radix::SignedDecimal, {"-1", "-128", "127", "300"}));
  // Negative values come out in two's complement ("-128" becomes 80), while "300" keeps its three
  // digits 12C and is not cut to 8 bits.
  EXPECT_EQ(decimal.substr(0, 14), "FF\n80\n7F\n12C\n0");
}

// Every word has the digits the data width takes, so that the columns line up;
// a value too wide for the width keeps the digits it has.
TEST(Writers, MemoryTextGivesEveryWordTheDigitsOfTheDataWidth) {
  // The word is the text's first line; the last line, address 15 holding "0", shows the padding
  // alone: (width + 3) / 4 digits, so width 13 gives four digits ("-1" becomes 1FFF) and width 2
  // gives one.
  const struct {
    std::string dataWidth;
    MemoryImage::Radix radix;
    std::string value;
    std::string word;
  } cases[] = {
      {"2", MemoryImage::Radix::Hex, "3", "3"},
      {"5", MemoryImage::Radix::Hex, "1", "01"},
      {"12", MemoryImage::Radix::UnsignedDecimal, "10", "00A"},
      {"13", MemoryImage::Radix::SignedDecimal, "-1", "1FFF"},
      {"31", MemoryImage::Radix::Hex, "0", "00000000"},
      {"8", MemoryImage::Radix::Hex, "1FF", "1FF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dataWidth + " bits: " + c.value);
    auto image = Image(c.radix, {c.value});
    image.dataWidth = c.dataWidth;
    const std::string text = mem::MemText(image);
    EXPECT_EQ(text.substr(0, text.find('\n')), c.word);
    // The search for the previous newline starts at size - 2 to step over the final newline, so
    // the substring is the last line with its newline.
    EXPECT_EQ(text.substr(text.rfind('\n', text.size() - 2) + 1),
              std::string((std::stoi(c.dataWidth) + 3) / 4, '0') + "\n");
  }
}

}  // namespace
