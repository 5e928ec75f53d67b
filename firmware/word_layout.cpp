/*
 * Derives the byte layout of the words from the depth and data width the dialog shows, and formats
 * addresses for messages. LayoutOf refuses the file and returns none when the depth is not 1
 * through 256 or the data width lies outside the context's bounds.
 */
#include "firmware/word_layout.h"

#include "memread/digits.h"
#include "memread/file_text.h"

namespace firmware {

namespace {

constexpr std::uint32_t kMostWords = 256;

}  // namespace

int WordBytes(int dataWidth) {
  // Rounds up: width 9 gives 2 bytes, and width 8 gives 1.
  return (dataWidth + 7) / 8;
}

std::optional<WordLayout> LayoutOf(const memread::ReadContext& context, memread::Refusal& refusal) {
  const auto depth = memread::DigitsValue(context.depth, 10);
  // The depth is checked first, so when both are bad only its message appears.
  if (!depth || *depth == 0 || *depth > kMostWords) {
    refusal.OfFile("no depth in file and illegal depth " + memread::Quoted(memread::FileText(context.depth)) +
                   " in dialog");
    return std::nullopt;
  }
  const auto dataWidth = memread::DigitsValue(context.dataWidth, 10);
  if (!dataWidth || *dataWidth < static_cast<std::uint32_t>(context.minDataWidth) ||
      *dataWidth > static_cast<std::uint32_t>(context.maxDataWidth)) {
    refusal.OfFile("no data width in file and illegal data width " +
                   memread::Quoted(memread::FileText(context.dataWidth)) + " in dialog");
    return std::nullopt;
  }
  return WordLayout{.depth = *depth, .wordBytes = WordBytes(static_cast<int>(*dataWidth)), .bytes = context.layout};
}

std::string AddressText(std::uint64_t address) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  // A do-while, so address 0 still gives "0x0"; 31 gives "0x1F".
  do {
    text.insert(text.begin(), kDigits[address % 16]);
    address /= 16;
  } while (address != 0);
  return "0x" + text;
}

}  // namespace firmware
