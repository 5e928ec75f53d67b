/*
 * Tests the S-record reader through the shared read-test helpers. Record builds well-formed
 * records with a correct count and checksum. The first test checks where data bytes land in words,
 * in both byte orders and in a file with no termination record. The second checks, for each kind
 * of bad record, the exact message and the line it is reported on.
 */
#include "srec/srec_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/memread/read_test_support.h"

namespace {

using readtest::ImageContext;
using readtest::Slots;

// A record with its count and checksum: the type, an address of the type's
// size, then the data bytes.
std::string Record(int type, unsigned address, const std::vector<int>& data) {
  // Types 2, 6 and 8 take a three-byte address and types 3 and 7 a four-byte one; every other type
  // falls back to two bytes.
  const int addressBytes = type == 2 || type == 6 || type == 8 ? 3 : type == 3 || type == 7 ? 4 : 2;
  // The count covers the address, data and checksum bytes. For Record(1, 0, {1, 2}) it is 2 + 2 +
  // 1 = 5.
  std::vector<int> bytes = {addressBytes + static_cast<int>(data.size()) + 1};
  for (int i = addressBytes - 1; i >= 0; --i) bytes.push_back(static_cast<int>(address >> (8 * i) & 0xFF));
  bytes.insert(bytes.end(), data.begin(), data.end());
  int sum = 0;
  for (const int byte : bytes) sum += byte;
  // The checksum is 0xFF minus the low byte of the sum of count, address and data. For that
  // record: 05+00+00+01+02 = 8, which gives F7, so the line is "S105000001 02F7" without the
  // space.
  bytes.push_back(0xFF - sum % 0x100);
  std::string record = "S" + std::to_string(type);
  // Each byte is written as two upper-case hex digits, high nibble first.
  for (const int byte : bytes) record += "0123456789ABCDEF"[byte >> 4] + std::string(1, "0123456789ABCDEF"[byte & 0xF]);
  return record + "\n";
}

readtest::ReadResult ReadSRecords(const std::string& bytes, const memread::ReadContext& context) {
  return readtest::Read(srec::ReadSRecordFile, "image.srec", bytes, context);
}

TEST(SRecordReader, PlacesTheBytesOfDataRecordsIntoWordsAtTheirAddresses) {
  // Words of 20 bits take 3 bytes, from 0x12340 on; records of every address
  // size reach them; the header's text and the start address say nothing of memory.
  const std::string file = Record(0, 0, {'r', 'o', 'm'}) + Record(2, 0x12340, {0x0A, 0xBC, 0xDE}) + "\r\n" +
                           Record(3, 0x12346, {0x00, 0x00, 0x07}) + Record(5, 2, {}) + Record(8, 0x12340, {});
  // As the test's comment says, words are 20 bits wide, start at 0x12340 and take 3 bytes each.
  // The depth "16" comes back unchanged in the image.
  const auto big = ReadSRecords(file, ImageContext("16", "20", 0x12340));
  ASSERT_TRUE(big.image) << (big.messages.empty() ? "" : big.messages.front().text);
  EXPECT_EQ(big.image->depth.text, "16");
  // Big-endian: 0A BC DE at 0x12340 form word 0, "ABCDE". 00 00 07 at 0x12346 form word 2, "7".
  // Words 1 and 3 are never written and read "0".
  EXPECT_EQ(Slots(*big.image, 4), (std::vector<std::string>{"ABCDE", "0", "7", "0"}));
  const auto little = ReadSRecords(file, ImageContext("16", "20", 0x12340, true));
  ASSERT_TRUE(little.image);
  // With the last argument true the bytes are taken in reverse: DE BC 0A gives "DEBC0A" and 00 00
  // 07 gives "70000".
  EXPECT_EQ(Slots(*little.image, 3), (std::vector<std::string>{"DEBC0A", "0", "70000"}));

  // Without a termination record, as many tools write a file without a start address.
  const auto unterminated = ReadSRecords(Record(1, 0x1F, {0x7F}), ImageContext("32", "8"));
  ASSERT_TRUE(unterminated.image);
  // With 8-bit words and no offset, address 0x1F is word 31.
  EXPECT_EQ(unterminated.image->values[31], "7F");
}

TEST(SRecordReader, RefusesTheFirstBadRecordNamingItsLine) {
  const std::string data = Record(1, 0, {1, 2});
  const struct {
    std::string file;
    long line;
    std::string message;
  } cases[] = {
      {data + ":0100000001FE\n", 2, "record does not begin with \"S\""},
      {data + "S4030000FC\n", 2, "unknown record type \"S4\" (S-records have types S0 through S9 but S4)"},
      {"SX030000FC\n", 1, "unknown record type \"SX\" (S-records have types S0 through S9 but S4)"},
      {"S\n", 1, "unknown record type \"S\" (S-records have types S0 through S9 but S4)"},
      {"S1030000FG\n", 1, "illegal character \"G\" in record (must be hexadecimal digits)"},
      {"S1030000F\n", 1, "record has an odd number of hexadecimal digits"},
      {"S1\n", 1, "record count missing does not match the 0 bytes after it"},
      {"S1050000FA\n", 1, "record count 05 does not match the 3 bytes after it"},
      {"S303AABBCC\n", 1, "record is too short for the 4 address bytes of an S3 record and its checksum"},
      {"S1040000010A\n", 1, "checksum 0A is wrong (the record's bytes need FA)"},
      {data + data + Record(5, 1, {}), 3, "the count record says 1 data record, but 2 precede it"},
      {data + Record(9, 0, {1}), 2, "an S9 record has no data bytes, not 1"},
      {data + Record(9, 0, {}) + data, 3, "record after the termination record"},
      {Record(1, 0x1F, {1, 2}), 1, "data at address 0x20 lies past the last word (32 words of 1 byte end at 0x1F)"},
      {data + Record(1, 1, {3}), 2, "data at address 0x1 is given twice, as 02 and as 03"},
  };
  // Every case uses 32 words of 8 bits, and only the first bad record is reported. For example,
  // "S1040000010A" sums to 04+00+00+01 = 05, so the checksum it needs is FA.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(ReadSRecords(c.file, ImageContext("32", "8")).Message(c.line), c.message);
  }
  // With an offset of 0x10, address 0xF falls one byte before word 0.
  EXPECT_EQ(ReadSRecords(Record(1, 0x0F, {1}), ImageContext("32", "8", 0x10)).Message(1),
            "data at address 0xF lies before the offset 0x10 of word 0");
}

}  // namespace
