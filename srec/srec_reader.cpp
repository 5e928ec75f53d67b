/*
 * Reads an S-record file into a memory image. ReadSRecordFile builds the word layout from the
 * dialog's context and hands the file to an SRecords object through memread::StreamFile. Its
 * TakeRecord checks each record's type, count, length and checksum, then either places data bytes
 * through a WordFiller or checks a count record. The reader and the filler share one Refusal, and
 * the image is returned only when nothing refused. dataRecords_ and ended_ carry state from record
 * to record, so records are judged in file order.
 */
#include "srec/srec_reader.h"

#include <array>
#include <string>

#include "firmware/record_lines.h"
#include "firmware/word_filler.h"
#include "memread/file_stream.h"
#include "memread/file_text.h"
#include "memread/refusal.h"

namespace srec {

namespace {

// The address bytes of each type, S0 through S9; S4 is reserved (0).
constexpr std::array<std::size_t, 10> kAddressBytes = {2, 2, 3, 4, 0, 2, 3, 4, 3, 2};

class SRecords : public firmware::RecordLines {
 public:
  SRecords(const firmware::WordLayout& layout, memread::Refusal& refusal)
      : RecordLines(refusal), filler_(layout, refusal) {}

  memread::MemoryImage Image() const { return filler_.Image(); }

 protected:
  void TakeRecord(std::string_view record, long line) override {
    // Once a termination record has set ended_, every later record is refused.
    if (ended_) return refusal_.AtLine(line, "record after the termination record");
    if (record.front() != 'S') return refusal_.AtLine(line, "record does not begin with \"S\"");
    // The type is the digit after "S". A one-character record, or a non-digit there, gives a value
    // outside 0..9.
    const int type = record.size() < 2 ? -1 : record[1] - '0';
    if (type < 0 || type > 9 || kAddressBytes[static_cast<std::size_t>(type)] == 0) {
      return refusal_.AtLine(line, "unknown record type " + memread::Quoted(memread::FileText(record.substr(0, 2))) +
                                       " (S-records have types S0 through S9 but S4)");
    }
    const auto decoded = firmware::BytesOfHexPairs(record.substr(2));
    if (!decoded.problem.empty()) return refusal_.AtLine(line, decoded.problem);
    const auto& bytes = decoded.bytes;
    const std::size_t addressBytes = kAddressBytes[static_cast<std::size_t>(type)];
    // bytes[0] counts the bytes after it. An S1 record with one data byte has count 04 (two
    // address bytes, the data byte and the checksum), so bytes holds 5.
    if (bytes.empty() || bytes.size() - 1 != bytes[0]) {
      return refusal_.AtLine(
          line, "record count " + (bytes.empty() ? std::string("missing") : firmware::ByteText(bytes[0])) +
                    " does not match the " + std::to_string(bytes.empty() ? 0 : bytes.size() - 1) + " bytes after it");
    }
    // At least the count, the address and the checksum: 4 bytes for S1, 6 for S3.
    if (bytes.size() < 1 + addressBytes + 1) {
      return refusal_.AtLine(line, "record is too short for the " + std::to_string(addressBytes) +
                                       " address bytes of an S" + std::to_string(type) + " record and its checksum");
    }
    // The checksum must bring the record's bytes to a sum of FF: for count 03 and address 00 00
    // the sum is 03, so the checksum needed is FC.
    const auto needed = static_cast<std::uint8_t>(0xFF - firmware::ByteSum(bytes, 0, bytes.size() - 1));
    if (bytes.back() != needed) {
      return refusal_.AtLine(line, "checksum " + firmware::ByteText(bytes.back()) +
                                       " is wrong (the record's bytes need " + firmware::ByteText(needed) + ")");
    }
    std::uint32_t address = 0;
    // Address bytes are read high byte first: 12 34 gives 0x1234.
    for (std::size_t i = 1; i <= addressBytes; ++i) address = address << 8 | bytes[i];
    const std::size_t dataStart = 1 + addressBytes;
    // Whatever is left after the count byte, the address and the checksum.
    const std::size_t dataBytes = bytes.size() - 1 - dataStart;
    if (type >= 5 && dataBytes != 0) {
      return refusal_.AtLine(
          line, "an S" + std::to_string(type) + " record has no data bytes, not " + std::to_string(dataBytes));
    }
    if (type >= 1 && type <= 3) {
      // The address is widened to 64 bits before i is added, so an S3 record near FFFFFFFF does
      // not wrap around to address 0.
      for (std::size_t i = 0; i < dataBytes; ++i) filler_.Place(std::uint64_t{address} + i, bytes[dataStart + i], line);
      // Only S1 to S3 records are counted; an S0 header is not.
      ++dataRecords_;
    } else if (type == 5 || type == 6) {
      // In a count record the address field carries the number of data records before it.
      if (address != dataRecords_) {
        return refusal_.AtLine(line, "the count record says " + std::to_string(address) +
                                         (address == 1 ? " data record, but " : " data records, but ") +
                                         std::to_string(dataRecords_) + " precede it");
      }
    } else if (type >= 7) {
      // The termination record's address is read but not used.
      ended_ = true;
    }
  }

  // Many tools end a file without a start address with no termination record.
  void EndRecords() override {}

 private:
  firmware::WordFiller filler_;
  std::uint64_t dataRecords_ = 0;
  bool ended_ = false;
};

}  // namespace

std::optional<memread::MemoryImage> ReadSRecordFile(const memread::ReadContext& context,
                                                    const memread::MessageSink& sink) {
  memread::Refusal refusal(context.path);
  // Without a usable layout no record is read, and the refusal already holds the whole-file
  // message.
  if (const auto layout = firmware::LayoutOf(context, refusal)) {
    SRecords records(*layout, refusal);
    memread::StreamFile(context, records);
    if (!refusal.refused()) return records.Image();
  }
  // This reader stops at its first problem.
  refusal.KeepFirstError(nullptr);
  // Reached both when the layout is missing and when a record was refused.
  refusal.Report(sink);
  return std::nullopt;
}

}  // namespace srec
