/*
 * Reads raw binary files through readtest::Read into memory images and checks where each byte
 * lands. The third ImageContext argument sets the offset of word 0, and a trailing true swaps the
 * byte order in each word. Zero bytes outside the words are accepted as holes. Any other byte
 * there is refused, and its message names the byte's address and the nearest word bound.
 */
#include "binimage/bin_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/memread/read_test_support.h"

namespace {

using readtest::ImageContext;
using readtest::Slots;
using namespace std::string_literals;

readtest::ReadResult ReadBinary(const std::string& bytes, const memread::ReadContext& context) {
  return readtest::Read(binimage::ReadBinaryFile, "image.bin", bytes, context);
}

// The file's first byte is at address 0; zeros outside the words are holes.
TEST(BinaryReader, TheFilesBytesLieAtTheirPositionsAndZerosOutsideTheWordsAreHoles) {
  // Four zeros fill the space before offset 4, then come two 16-bit words, then three zeros that
  // reach past them.
  const std::string file = std::string(4, '\0') + "\x12\x34\xAB\xCD" + std::string(3, '\0');
  const auto big = ReadBinary(file, ImageContext("16", "16", 4));
  ASSERT_TRUE(big.image);
  EXPECT_EQ(Slots(*big.image, 3), (std::vector<std::string>{"1234", "ABCD", "0"}));
  const auto little = ReadBinary(file, ImageContext("16", "16", 4, true));
  ASSERT_TRUE(little.image);
  // The same bytes, read with the byte order swapped in each word.
  EXPECT_EQ(Slots(*little.image, 2), (std::vector<std::string>{"3412", "CDAB"}));
  // The depth is 2 words, with over a hundred zero bytes after them.
  const auto past = ReadBinary(file + std::string(100, '\0'), ImageContext("2", "16", 4));
  ASSERT_TRUE(past.image) << "zeros past the depth";
  const auto empty = ReadBinary("", ImageContext("16", "8"));
  ASSERT_TRUE(empty.image);
  // An empty file still yields an image, with its slots holding "0".
  EXPECT_EQ(empty.image->values[0], "0");
}

TEST(BinaryReader, OtherBytesOutsideTheWordsAreRefusedByAddress) {
  // The 0x01 at address 1 comes before word 0 at offset 2 and is refused; the zero at address 0 is
  // not.
  EXPECT_EQ(ReadBinary("\0\x01\0\x02"s, ImageContext("16", "16", 2)).Message(0),
            "data at address 0x1 lies before the offset 0x2 of word 0");
  // 32 bytes fill all 16 two-byte words. The zero at 0x20 passes, and the 0x05 at 0x21 is refused.
  EXPECT_EQ(ReadBinary(std::string(32, '\x01') + "\0\x05"s, ImageContext("16", "16")).Message(0),
            "data at address 0x21 lies past the last word (16 words of 2 bytes end at 0x1F)");
}

}  // namespace
