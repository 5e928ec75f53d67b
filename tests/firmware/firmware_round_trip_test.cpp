/*
 * Tests that turn a memory image into bytes with firmware::BytesOfImage, write those bytes as
 * Intel HEX, S-record and raw binary text, and read each text back through the matching reader
 * under the same byte layout. Image builds a MemoryImage from text fields and a few leading
 * values, and BytesOf unwraps the variant that BytesOfImage returns. kFormats pairs each writer
 * with its reader, so every round-trip case runs once per format. Further tests pin the exact
 * records the writers emit, the problem texts for values or addresses that do not fit, and the
 * read failure for a path that names no regular file.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "binimage/bin_reader.h"
#include "binimage/bin_writer.h"
#include "firmware/image_bytes.h"
#include "ihex/ihex_reader.h"
#include "ihex/ihex_writer.h"
#include "memread/read_failure.h"
#include "srec/srec_reader.h"
#include "srec/srec_writer.h"
#include "tests/memread/read_test_support.h"
#include "tests/support/temp_folder.h"

namespace {

using memread::MemoryImage;

MemoryImage Image(const std::string& addressWidth, const std::string& depth, const std::string& dataWidth,
                  MemoryImage::Radix radix, const std::vector<std::string>& first) {
  MemoryImage image;
  image.addressWidth.text = addressWidth;
  image.depth.text = depth;
  image.dataWidth.text = dataWidth;
  image.radix = radix;
  // Every slot starts as "0" and the loop then overwrites only the leading ones, so a case lists
  // just the values it cares about. first is indexed without a size check, so it must not hold
  // more entries than values.
  image.values.fill("0");
  for (std::size_t i = 0; i < first.size(); ++i) image.values[i] = first[i];
  return image;
}

// A problem string is recorded as a test failure, but an empty ImageBytes is still returned so the
// calling test keeps running.
firmware::ImageBytes BytesOf(const MemoryImage& image, const memread::ByteLayout& layout) {
  const auto bytes = firmware::BytesOfImage(image, layout);
  if (const auto* problem = std::get_if<std::string>(&bytes)) ADD_FAILURE() << *problem;
  return std::get_if<firmware::ImageBytes>(&bytes) ? std::get<firmware::ImageBytes>(bytes) : firmware::ImageBytes{};
}

// write turns bytes into file text. read is the readtest reader that takes that text back under
// fileName.
struct Format {
  const char* fileName;
  std::string (*write)(const firmware::ImageBytes&);
  readtest::Reader read;
};
// The round-trip test skips the binary entry for offsets above 0xFFF, so only the two record
// formats meet the far offsets.
const Format kFormats[] = {
    {"image.hex", ihex::IntelHexText, ihex::ReadIntelHexFile},
    {"image.srec", srec::SRecordText, srec::ReadSRecordFile},
    {"image.bin", binimage::BinaryText, binimage::ReadBinaryFile},
};

// Each format's file, read back with the same layout, holds the same words as
// hexadecimal values: at offsets that cross 64 KiB and 16 MiB, in both byte orders.
TEST(FirmwareRoundTrip, EachWritersFileReadsBackAsTheSameWords) {
  // words are the values as the reader gives them back, always in hexadecimal. For example, the
  // 12-bit signed -1, 2047 and -2048 return as FFF, 7FF and 800, and the unsigned 305419896
  // returns as 12345678. The 31-bit words take 4 bytes each, so from 0xFFF8 the third word starts
  // at 0x10000. The 20-bit words take 3 bytes each, so from 0xFFFFF0 the sixth word crosses
  // 0x1000000.
  const struct {
    MemoryImage image;
    memread::ByteLayout layout;
    std::vector<std::string> words;  // as read back
  } cases[] = {
      {Image("4", "16", "8", MemoryImage::Radix::Hex, {"FF", "1", "80"}), {}, {"FF", "1", "80", "0"}},
      {Image("5", "32", "12", MemoryImage::Radix::SignedDecimal, {"-1", "2047", "-2048"}),
       {.offset = 0x100, .littleEndian = true},
       {"FFF", "7FF", "800", "0"}},
      {Image("8", "256", "31", MemoryImage::Radix::UnsignedDecimal, {"2147483647", "1", "0", "305419896"}),
       {.offset = 0xFFF8},
       {"7FFFFFFF", "1", "0", "12345678"}},
      {Image("6", "64", "20", MemoryImage::Radix::Hex, {"ABCDE", "FFFFF"}),
       {.offset = 0xFFFFF0, .littleEndian = true},
       {"ABCDE", "FFFFF", "0"}},
      {Image("4", "16", "2", MemoryImage::Radix::Hex, {"3", "7"}), {.offset = 3}, {"3", "7", "0"}},
  };
  for (const auto& c : cases) {
    for (const Format& format : kFormats) {
      // A raw binary image knows no 64 KiB or 16 MiB boundaries; its zeros
      // before a far offset would only be read here a few bytes at a time.
      if (format.write == binimage::BinaryText && c.layout.offset > 0xFFF) continue;
      // The trace names the format, the word width and the offset, so a failure shows which of the
      // case-by-format combinations broke.
      SCOPED_TRACE(std::string(format.fileName) + " of " + c.image.dataWidth.text + "-bit words from offset " +
                   std::to_string(c.layout.offset));
      // The reader gets the same depth, width and layout that produced the bytes; a different
      // layout would decode other words.
      memread::ReadContext context = readtest::DialogContext("");
      context.depth = c.image.depth.text;
      context.dataWidth = c.image.dataWidth.text;
      context.layout = c.layout;
      // The writer's text goes straight to the reader under the format's file name, so each format
      // is tested only against its own reader.
      const auto read = readtest::Read(format.read, format.fileName, format.write(BytesOf(c.image, c.layout)), context);
      // On failure, the first message the reader collected is shown.
      ASSERT_TRUE(read.image) << (read.messages.empty() ? "" : read.messages.front().text);
      EXPECT_EQ(readtest::Slots(*read.image, c.words.size()), c.words);
      // Index depth - 1, for example 15 for depth "16", is the last slot. The zero slots written
      // after the listed values must come back as "0" up to the full depth.
      EXPECT_EQ(read.image->values[std::stoul(c.image.depth.text) - 1], "0");
    }
  }
}

// The records of a small image as they are written: checksums, address
// records and the end records.
TEST(FirmwareWriters, WriteTheRecordsOfEachFormat) {
  // There are 16 words of 16 bits at 2 bytes each, so 32 bytes follow offset 0xFFFC and they run
  // across the 64 KiB boundary.
  const auto bytes = BytesOf(Image("4", "16", "16", MemoryImage::Radix::Hex, {"1234", "ABCD"}), {.offset = 0xFFFC});
  EXPECT_EQ(bytes.bytes.size(), 32u);
  const std::string hex = ihex::IntelHexText(bytes);
  // The first two lines are checked. The HEX data record at FFFC holds only 4 bytes (its checksum
  // 43 is the two's complement of the byte sum's low byte BD). The type-04 record with upper
  // address 0001 then moves past 64 KiB.
  EXPECT_EQ(hex.substr(0, hex.find('\n', hex.find('\n') + 1) + 1), ":04FFFC001234ABCD43\n:020000040001F9\n");
  // The last 12 characters are the end-of-file record.
  EXPECT_EQ(hex.substr(hex.size() - 12), ":00000001FF\n");
  const std::string srec = srec::SRecordText(bytes);
  // The S2 record carries a 24-bit address, so it is not split at 64 KiB. Its count of 0x14 is 3
  // address bytes, 16 data bytes and 1 checksum byte. The checksum 32 is the ones' complement of
  // the sum's low byte CD.
  EXPECT_EQ(srec.substr(0, srec.find('\n', srec.find('\n') + 1) + 1),
            "S0030000FC\nS21400FFFC1234ABCD00000000000000000000000032\n");
  // S5 counts the two data records that hold the 32 bytes, and S8 ends the file with start address
  // 0.
  EXPECT_EQ(srec.substr(srec.size() - 24), "S5030002FA\nS804000000FB\n");
  // The binary text is the whole address range from 0. That is 0xFFFC zero bytes, then the 4 data
  // bytes, then the 28 zero bytes of the other 14 words.
  EXPECT_EQ(binimage::BinaryText(bytes), std::string(0xFFFC, '\0') + "\x12\x34\xAB\xCD" + std::string(28, '\0'));
}

TEST(FirmwareWriters, AValueThatTakesMoreThanAWordsBytesOrAnAddressPast32BitsIsAProblem) {
  // For example, 1FF needs 2 bytes in an 8-bit word, -129 lies below the signed 8-bit range, and
  // 65536 needs a third byte where a 12-bit word has 2. The 16 one-byte words from 0xFFFFFFF1
  // would end at 0x100000000.
  const struct {
    MemoryImage image;
    memread::ByteLayout layout;
    std::string problem;
  } cases[] = {
      {Image("4", "16", "8", MemoryImage::Radix::Hex, {"1", "1FF"}),
       {},
       "the value 1FF at address 1 takes more than the 1 byte of a word"},
      {Image("4", "16", "8", MemoryImage::Radix::SignedDecimal, {"-129"}),
       {},
       "the value -129 at address 0 takes more than the 1 byte of a word"},
      {Image("4", "16", "12", MemoryImage::Radix::UnsignedDecimal, {"65536"}),
       {},
       "the value 65536 at address 0 takes more than the 2 bytes of a word"},
      {Image("4", "16", "8", MemoryImage::Radix::Hex, {}),
       {.offset = 0xFFFFFFF1},
       "the words from offset 0xFFFFFFF1 pass the last byte address 0xFFFFFFFF"},
  };
  for (const auto& c : cases) {
    const auto bytes = firmware::BytesOfImage(c.image, c.layout);
    // Each case must give the string alternative, and its text must match exactly.
    ASSERT_TRUE(std::holds_alternative<std::string>(bytes)) << c.problem;
    EXPECT_EQ(std::get<std::string>(bytes), c.problem);
  }
  // Too wide for the data width, but within the word's bytes: kept as it is.
  const auto kept = BytesOf(Image("4", "16", "12", MemoryImage::Radix::Hex, {"FFFF"}), {.littleEndian = true});
  EXPECT_EQ(kept.bytes[0], 0xFF);
  EXPECT_EQ(kept.bytes[1], 0xFF);
  // The 16 bytes from 0xFFFFFFF0 end exactly at 0xFFFFFFFF, which is accepted. The size shows that
  // bytes holds only the image's bytes, not the offset in front of them.
  EXPECT_EQ(BytesOf(Image("4", "16", "8", MemoryImage::Radix::Hex, {}), {.offset = 0xFFFFFFF0}).bytes.size(), 16u);
}

}  // namespace

namespace {

// As every reader: a path that names no regular file is a read failure, not a message.
TEST(FirmwareReaders, APathThatNamesNoRegularFileIsAFailure) {
  const testsupport::TempFolder folder;
  for (const Format& format : kFormats) {
    SCOPED_TRACE(format.fileName);
    // Each path fails for its own reason: the folder itself gives EISDIR, a missing name gives
    // ENOENT, and the device /dev/zero gives EINVAL.
    for (const auto& [path, errorNumber] : {std::pair<std::string, int>{folder.path(), EISDIR},
                                            {folder.path() + "/missing", ENOENT},
                                            {"/dev/zero", EINVAL}}) {
      memread::ReadContext context = readtest::DialogContext(path);
      std::vector<toolkit::FileMessage> messages;
      try {
        // The read must throw a ReadFailure; reaching the next line means it returned, and that
        // counts as a failure.
        format.read(context, readtest::Collect(messages));
        ADD_FAILURE() << path << " was read";
      } catch (const memread::ReadFailure& failure) {
        EXPECT_EQ(failure.errorNumber, errorNumber) << path;
      }
      // A failure is thrown instead of reported, so the message sink stays empty for every path.
      EXPECT_TRUE(messages.empty());
    }
  }
}

}  // namespace
