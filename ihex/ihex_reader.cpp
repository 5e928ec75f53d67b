/*
 * Reads an Intel HEX file into a memory image and keeps only the first problem it meets.
 * ReadIntelHexFile gets a word layout from the context, then streams the file's lines through
 * IntelHexRecords. For each record, TakeRecord checks the form, length, checksum and type, then
 * places the data bytes through a WordFiller at addresses built from the current base. Extended
 * address records change that base for the records after them, and EndRecords refuses a file that
 * never gave an end-of-file record. The filler and the records report into one Refusal, and only a
 * file it never refused yields the filler's image.
 */
#include "ihex/ihex_reader.h"

#include <array>
#include <string>

#include "firmware/record_lines.h"
#include "firmware/word_filler.h"
#include "memread/file_stream.h"
#include "memread/refusal.h"

namespace ihex {

namespace {

enum RecordType : std::uint8_t {
  kData = 0,
  kEndOfFile = 1,
  kExtendedSegmentAddress = 2,
  kStartSegmentAddress = 3,
  kExtendedLinearAddress = 4,
  kStartLinearAddress = 5,
};

// The data bytes each type takes, and its name; data records take any number.
struct TypeRule {
  const char* name;
  std::size_t dataBytes;
};
// Indexed by the record type, so it is read only after the type is known to be below 6; the data
// record's count of 0 is never compared, since data records take any length.
constexpr std::array<TypeRule, 6> kTypes = {{{"data", 0},
                                             {"end-of-file", 0},
                                             {"extended segment address", 2},
                                             {"start segment address", 4},
                                             {"extended linear address", 2},
                                             {"start linear address", 4}}};

class IntelHexRecords : public firmware::RecordLines {
 public:
  IntelHexRecords(const firmware::WordLayout& layout, memread::Refusal& refusal)
      : RecordLines(refusal), filler_(layout, refusal) {}

  memread::MemoryImage Image() const { return filler_.Image(); }

 protected:
  void TakeRecord(std::string_view record, long line) override {
    // Once the end-of-file record has been taken, every later record is refused.
    if (ended_) return refusal_.AtLine(line, "record after the end-of-file record");
    if (record.front() != ':') return refusal_.AtLine(line, "record does not begin with \":\"");
    // Decodes the text after the colon into bytes, and any problem the decoding reports refuses
    // the line.
    const auto decoded = firmware::BytesOfHexPairs(record.substr(1));
    if (!decoded.problem.empty()) return refusal_.AtLine(line, decoded.problem);
    const auto& bytes = decoded.bytes;
    if (bytes.size() < 5) {
      return refusal_.AtLine(line, "record is too short (length, address, type and checksum take 5 bytes)");
    }
    const std::size_t length = bytes[0];
    // The first byte counts the data bytes only, so a whole record is that count plus 5: a length
    // of 02 needs 7 bytes.
    if (bytes.size() != length + 5) {
      return refusal_.AtLine(line, "record length " + firmware::ByteText(bytes[0]) + " does not match its " +
                                       std::to_string(bytes.size() - 5) + " data bytes");
    }
    // The checksum makes every byte sum to 0 modulo 256. For 02 00 00 04 00 01 the sum is 7, so
    // 0x100 - 7 gives F9. The cast wraps sums above 0xFF: a sum of 0x105 needs FB.
    const auto needed = static_cast<std::uint8_t>(0x100 - firmware::ByteSum(bytes, 0, bytes.size() - 1));
    if (bytes.back() != needed) {
      return refusal_.AtLine(line, "checksum " + firmware::ByteText(bytes.back()) +
                                       " is wrong (the record's bytes need " + firmware::ByteText(needed) + ")");
    }
    // The type is judged only after the checksum, so a damaged type byte is reported as a wrong
    // checksum.
    const std::uint8_t type = bytes[3];
    if (type >= kTypes.size()) {
      return refusal_.AtLine(
          line, "unknown record type " + firmware::ByteText(type) + " (Intel HEX has types 00 through 05)");
    }
    // Every type but data must carry exactly its rule's count; an extended linear address record
    // with 3 data bytes is refused.
    if (type != kData && length != kTypes[type].dataBytes) {
      return refusal_.AtLine(line, "a record of type " + firmware::ByteText(type) + " (" + kTypes[type].name +
                                       ") has " + std::to_string(kTypes[type].dataBytes) + " data bytes, not " +
                                       std::to_string(length));
    }
    // The record's 16-bit offset, high byte first.
    const std::uint32_t address = static_cast<std::uint32_t>(bytes[1]) << 8 | bytes[2];
    // The big-endian value of a two-byte record; only the extended address cases use it.
    const std::uint32_t value = length == 2 ? static_cast<std::uint32_t>(bytes[4]) << 8 | bytes[5] : 0;
    switch (type) {
      case kData:
        for (std::size_t i = 0; i < length; ++i) filler_.Place(AddressOf(address, i), bytes[4 + i], line);
        break;
      case kEndOfFile:
        ended_ = true;
        break;
      case kExtendedSegmentAddress:
        // A segment base is the value times 16: 0x1234 gives 0x12340, and offsets then wrap within
        // 64 KiB above it.
        base_ = value << 4;
        segmented_ = true;
        break;
      case kExtendedLinearAddress:
        // A linear base gives the upper 16 address bits: 0x0001 gives 0x10000.
        base_ = value << 16;
        segmented_ = false;
        break;
      default:  // start addresses say where a program starts, not what memory holds
        break;
    }
  }

  void EndRecords() override {
    // A file whose every line passed still fails here when no end-of-file record came.
    if (!ended_) refusal_.OfFile("no end-of-file record (:00000001FF)");
  }

 private:
  // Within a segment the address wraps at 64 KiB; a linear address does not.
  std::uint64_t AddressOf(std::uint32_t address, std::size_t i) const {
    // Segmented: base 0x12340, offset 0xFFFF and i = 2 give 0x10001, masked to 0x0001, so 0x12341.
    // Linear: base 0x10000 gives 0x20001 for the same offset and i.
    const std::uint64_t inRecord = address + i;
    return base_ + (segmented_ ? inRecord & 0xFFFF : inRecord);
  }

  // Shares the Refusal with the records, so a byte it refuses stops the read like a bad record.
  firmware::WordFiller filler_;
  // Added to every data address; 0 until an extended address record arrives.
  std::uint64_t base_ = 0;
  // Set by the last extended address record; a segment record makes offsets wrap at 64 KiB.
  bool segmented_ = false;
  bool ended_ = false;
};

}  // namespace

std::optional<memread::MemoryImage> ReadIntelHexFile(const memread::ReadContext& context,
                                                     const memread::MessageSink& sink) {
  memread::Refusal refusal(context.path);
  // Without a usable layout nothing is streamed, and the refusal LayoutOf made is the one
  // reported.
  if (const auto layout = firmware::LayoutOf(context, refusal)) {
    IntelHexRecords records(*layout, refusal);
    memread::StreamFile(context, records);
    if (!refusal.refused()) return records.Image();
  }
  // This reader stops at its first problem.
  refusal.KeepFirstError(nullptr);
  refusal.Report(sink);
  return std::nullopt;
}

}  // namespace ihex
