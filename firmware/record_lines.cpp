/*
 * Splits a firmware image's text into lines for a record reader, and gives helpers for hexadecimal
 * record bytes. Feed sends each character through FeedCharacter, which ends a line at each newline
 * and refuses an over-long one. EndLine trims blanks and hands a nonempty line to TakeRecord with
 * its line number. EndFile flushes a last line that has no newline, then calls EndRecords if
 * nothing was refused.
 */
#include "firmware/record_lines.h"

#include "memread/digits.h"
#include "memread/file_text.h"

namespace firmware {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\f' || c == '\v';
}

}  // namespace

void RecordLines::Feed(std::string_view block) {
  text_.Start(block);
  // Stops mid-block once refused, so later characters are not scanned.
  for (char c; !refusal_.refused() && text_.Next(c);) FeedCharacter(c);
}

void RecordLines::FeedCharacter(char c) {
  if (c == '\n') {
    EndLine();
    // Counted after EndLine, so each record carries the number of its own line.
    ++lineNumber_;
    return;
  }
  // The 601st character of a line raises the refusal.
  if (line_.size() == kLongestLine) {
    refusal_.AtLine(lineNumber_, "line is longer than any record (" + std::to_string(kLongestLine) + " characters)");
    return;
  }
  line_ += c;
}

void RecordLines::EndFile() {
  EndLine();
  if (!refusal_.refused()) EndRecords();
}

void RecordLines::EndLine() {
  std::string_view record = line_;
  while (!record.empty() && IsBlank(record.front())) record.remove_prefix(1);
  while (!record.empty() && IsBlank(record.back())) record.remove_suffix(1);
  if (!record.empty() && !refusal_.refused()) TakeRecord(record, lineNumber_);
  line_.clear();
}

HexBytes BytesOfHexPairs(std::string_view digits) {
  HexBytes result;
  for (const char c : digits) {
    // Every digit is checked before the count, so "1G3" reports the illegal character rather than
    // the odd count.
    if (memread::DigitValue(c, 16) < 0) {
      result.problem = "illegal character " + memread::Quoted(memread::FileText(std::string(1, c))) +
                       " in record (must be hexadecimal digits)";
      return result;
    }
  }
  if (digits.size() % 2 != 0) {
    result.problem = "record has an odd number of hexadecimal digits";
    return result;
  }
  for (std::size_t i = 0; i < digits.size(); i += 2) {
    result.bytes.push_back(
        static_cast<std::uint8_t>(memread::DigitValue(digits[i], 16) * 16 + memread::DigitValue(digits[i + 1], 16)));
  }
  return result;
}

std::string ByteText(std::uint8_t byte) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  // 0xA5: 0xA5 >> 4 is 10, giving 'A', and 0xA5 & 0xF is 5, giving "A5".
  return {kDigits[byte >> 4], kDigits[byte & 0xF]};
}

std::string HexPairs(const std::vector<std::uint8_t>& bytes) {
  std::string text;
  for (const std::uint8_t byte : bytes) text += ByteText(byte);
  return text;
}

std::uint8_t ByteSum(const std::vector<std::uint8_t>& bytes, std::size_t first, std::size_t end) {
  unsigned sum = 0;
  for (std::size_t i = first; i < end; ++i) sum += bytes[i];
  // 0x80 + 0x90 = 0x110 keeps 0x10.
  return static_cast<std::uint8_t>(sum & 0xFF);
}

}  // namespace firmware
