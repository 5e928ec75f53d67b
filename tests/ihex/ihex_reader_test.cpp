/*
 * Tests for the Intel HEX reader. Record builds complete records, and ReadHex passes the text as
 * the file "image.hex" with an ImageContext that gives the dialog's depth, data width, byte offset
 * of word 0 and, when true, little-endian order. Each test then checks either the words of the
 * image that results or the message reported for a given line, where 0 means the file as a whole.
 * The refusal tests cover record syntax, record length and checksum, record types, addresses out
 * of range and data given twice.
 */
#include "ihex/ihex_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/memread/read_test_support.h"

namespace {

using readtest::ImageContext;
using readtest::Slots;

// A record with its length and checksum: type and address, then the data bytes.
std::string Record(int type, unsigned address, const std::vector<int>& data) {
  // The header bytes are the data count, the high and low bytes of the address, and the type. For
  // example, Record(4, 0, {0, 0}) gives 02 00 00 04 00 00.
  std::vector<int> bytes = {static_cast<int>(data.size()), static_cast<int>(address >> 8 & 0xFF),
                            static_cast<int>(address & 0xFF), type};
  bytes.insert(bytes.end(), data.begin(), data.end());
  int sum = 0;
  for (const int byte : bytes) sum += byte;
  // The checksum makes all the bytes sum to 0 modulo 256. In the example above the sum is 6,
  // giving FA. The outer % keeps a sum that is a multiple of 256 at 00 rather than 0x100, which
  // would index past the digit table.
  bytes.push_back((0x100 - sum % 0x100) % 0x100);
  std::string record = ":";
  // Each byte becomes two upper-case hex digits, high nibble first.
  for (const int byte : bytes) record += "0123456789ABCDEF"[byte >> 4] + std::string(1, "0123456789ABCDEF"[byte & 0xF]);
  return record + "\n";
}

// This is the same record Record(1, 0, {}) builds: the bytes sum to 1, so the checksum is FF.
const std::string kEnd = ":00000001FF\n";

readtest::ReadResult ReadHex(const std::string& bytes, const memread::ReadContext& context) {
  return readtest::Read(ihex::ReadIntelHexFile, "image.hex", bytes, context);
}

TEST(IntelHexReader, PlacesTheBytesOfDataRecordsIntoWordsAtTheirAddresses) {
  // Words of 12 bits take 2 bytes; extended addresses move the records; start
  // addresses say nothing of memory; blank lines, lower case and CR LF pass.
  const std::string file = Record(2, 0, {0x00, 0x10}) +                   // segment 0x10: byte addresses from 0x100
                           Record(0, 0x0000, {0x0A, 0xBC, 0x00, 0x01}) +  // words 0 and 1
                           "\r\n" + Record(4, 0, {0x00, 0x00}) +          // linear again, from 0
                           ":04000005000000F007\r\n" + Record(0, 0x0106, {0x0F, 0xFF}) +  // word 3
                           "  " + Record(0, 0x0106, {0x0F, 0xFF}) +                       // the same bytes again
                           ":040000030000f00009\n" + kEnd;
  // Segment 0x10 times 16 puts byte 0 at 0x100, which is the offset of word 0. Two bytes make one
  // 12-bit word: 0A BC becomes ABC and 00 01 becomes 1. After the linear base is reset to 0,
  // address 0x106 lands on word (0x106 - 0x100) / 2 = 3. Word 2 is never written and reads 0.
  // Repeating identical bytes is accepted.
  const auto big = ReadHex(file, ImageContext("16", "12", 0x100));
  ASSERT_TRUE(big.image) << (big.messages.empty() ? "" : big.messages.front().text);
  EXPECT_EQ(big.image->depth.text, "16");
  EXPECT_TRUE(big.image->radix == memread::MemoryImage::Radix::Hex);
  EXPECT_EQ(Slots(*big.image, 5), (std::vector<std::string>{"ABC", "1", "0", "FFF", "0"}));

  // With little-endian order the second byte of each pair is the high one: 0A BC reads BC0A and 00
  // 01 reads 100.
  const auto little = ReadHex(file, ImageContext("16", "12", 0x100, true));
  ASSERT_TRUE(little.image);
  EXPECT_EQ(Slots(*little.image, 4), (std::vector<std::string>{"BC0A", "100", "0", "FF0F"}));
}

TEST(IntelHexReader, RefusesTheFirstBadRecordNamingItsLine) {
  const std::string data = Record(0, 0, {1, 2});
  const struct {
    std::string file;
    long line;
    std::string message;
  } cases[] = {
      {data + "10000000\n" + kEnd, 2, "record does not begin with \":\""},
      {data + ":0100000G0F\n" + kEnd, 2, "illegal character \"G\" in record (must be hexadecimal digits)"},
      {":0100000001FE0\n" + kEnd, 1, "record has an odd number of hexadecimal digits"},
      {":00000001\n", 1, "record is too short (length, address, type and checksum take 5 bytes)"},
      {":0300000001020F\n" + kEnd, 1, "record length 03 does not match its 2 data bytes"},
      {":020000000102FC\n" + kEnd, 1, "checksum FC is wrong (the record's bytes need FB)"},
      {data + Record(6, 0, {}) + kEnd, 2, "unknown record type 06 (Intel HEX has types 00 through 05)"},
      {Record(4, 0, {0, 0, 1}) + kEnd, 1, "a record of type 04 (extended linear address) has 2 data bytes, not 3"},
      {data + ":01000001FFFF\n", 2, "a record of type 01 (end-of-file) has 0 data bytes, not 1"},
      {data + kEnd + "\n" + data, 4, "record after the end-of-file record"},
      {Record(0, 0x1F, {1, 2}) + kEnd, 1,
       "data at address 0x20 lies past the last word (32 words of 1 byte end at 0x1F)"},
      {Record(4, 0, {0x00, 0x01}) + data + kEnd, 2,
       "data at address 0x10000 lies past the last word (32 words of 1 byte end at 0x1F)"},
      {data + Record(0, 1, {3}) + kEnd, 2, "data at address 0x1 is given twice, as 02 and as 03"},
      {std::string(600, ' ') + ":" + kEnd, 1, "line is longer than any record (600 characters)"},
  };
  // Record(0, 0x1F, {1, 2}) puts its second byte at 0x20. A type 04 record with data 00 01 moves
  // the next record to 0x10000. Writing 03 where 02 already lies is refused, unlike repeating the
  // same byte.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(ReadHex(c.file, ImageContext("32", "8")).Message(c.line), c.message);
  }
}

// With offset 0x10, address 0xF would come before word 0.
TEST(IntelHexReader, BytesBeforeTheOffsetAndAMissingEndAreRefused) {
  EXPECT_EQ(ReadHex(Record(0, 0x0F, {1}) + kEnd, ImageContext("32", "8", 0x10)).Message(1),
            "data at address 0xF lies before the offset 0x10 of word 0");
  EXPECT_EQ(ReadHex(Record(0, 0, {1}), ImageContext("32", "8")).Message(0), "no end-of-file record (:00000001FF)");
  EXPECT_EQ(ReadHex("", ImageContext("32", "8")).Message(0), "no end-of-file record (:00000001FF)");
  // The file carries no widths: the dialog must show usable ones.
  EXPECT_EQ(ReadHex(kEnd, ImageContext("---", "8")).Message(0), "no depth in file and illegal depth \"---\" in dialog");
  EXPECT_EQ(ReadHex(kEnd, ImageContext("32", "40")).Message(0),
            "no data width in file and illegal data width \"40\" in dialog");
}

}  // namespace
