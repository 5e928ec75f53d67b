// The lines of a firmware image made of hexadecimal records, one a line (an
// Intel HEX or S-record file), handed to the format's reader one at a time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "memread/file_stream.h"
#include "memread/refusal.h"

namespace firmware {

class RecordLines : public memread::CharacterScanner {
 public:
  // Far longer than any record, whose 255 data bytes take 510 digits.
  static constexpr std::size_t kLongestLine = 600;

  explicit RecordLines(memread::Refusal& refusal) : refusal_(refusal) {}

  void Feed(std::string_view block) override;
  void EndFile() override;
  bool Stopped() const override { return refusal_.refused(); }

 protected:
  // A line with its blanks at either end taken off; blank lines are passed
  // over. Not called once the file is refused.
  virtual void TakeRecord(std::string_view record, long line) = 0;
  // The file has ended with no problem found so far.
  virtual void EndRecords() = 0;

  memread::Refusal& refusal_;

 private:
  void FeedCharacter(char c);
  void EndLine();

  memread::FoldedText text_;
  std::string line_;
  long lineNumber_ = 1;
};

// The bytes that pairs of hexadecimal digits (either letter case) give; or
// the problem with the digits.
struct HexBytes {
  std::vector<std::uint8_t> bytes;
  std::string problem;  // "" when the digits are good
};
HexBytes BytesOfHexPairs(std::string_view digits);

// Two upper-case hexadecimal digits: "0A".
std::string ByteText(std::uint8_t byte);

// The bytes as pairs of upper-case hexadecimal digits, as records write them.
std::string HexPairs(const std::vector<std::uint8_t>& bytes);

// The sum of the bytes, modulo 256.
std::uint8_t ByteSum(const std::vector<std::uint8_t>& bytes, std::size_t first, std::size_t end);

}  // namespace firmware
