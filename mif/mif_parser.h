// Reads the tokens of a memory initialization file: the header statements
// WIDTH, DEPTH, ADDRESS_RADIX and DATA_RADIX, then CONTENT BEGIN, the entries
// and END;. Judges each statement and entry as it is read and goes on after a
// problem: at the next value, or past the next ";". A file without CONTENT
// whose lines are one binary word each is read as one word per line.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "memread/file_text.h"
#include "memread/memory_image.h"
#include "memread/read_context.h"
#include "memread/refusal.h"
#include "mif/binary_lines.h"
#include "mif/mif_tokenizer.h"

namespace mif {

// The radixes a file may name for its addresses and its values.
enum class MifRadix { Bin, Oct, Dec, Hex, Uns };

class MifParser : public MifTokenSink {
 public:
  MifParser(const memread::ReadContext& context, memread::Refusal& refusal);

  void Take(const MifToken& token) override;
  void EndFile(long lastLine) override;

  // The memory the file gives; for a file that has ended unrefused.
  memread::MemoryImage Image() const;

 private:
  memread::MemoryImage BinaryLinesImage() const;
  void JudgeBinaryLines();
  // What the next token may be; Expected() in mif_parser.cpp says each, in this order.
  enum class Expect {
    // The header.
    Keyword,
    Equals,
    HeaderValue,
    HeaderEnd,
    Begin,
    // An entry's addresses.
    Entry,
    Colon,
    RangeFirst,
    RangeDots,
    RangeLast,
    RangeClose,
    RangeColon,
    // Its values; the end.
    FirstValue,
    MoreValues,
    EndSemicolon,
    Nothing,
    // Past a problem: up to the next ";".
    Skip,
  };
  enum class Keyword { Width, Depth, AddressRadix, DataRadix };

  void Unexpected(const MifToken& token);
  // An error at the token; reading goes on past the next ";".
  void Fail(const MifToken& token, const std::string& text);
  void Resume();
  void Dispatch(const MifToken& token);
  void TakeContent(const MifToken& token);
  void NoteOverride(std::uint32_t address);
  void WarnOverrides();
  void TakeKeyword(const MifToken& token);
  void TakeHeaderValue(const MifToken& token);
  void TakeWidth(const MifToken& token);
  void TakeDepth(const MifToken& token);
  void TakeEntryStart(const MifToken& token);
  void TakeValue(const MifToken& token);
  void MarkRangeGiven(long line);
  void FillRange();
  // The address a word gives, when it is one within the depth; else refuses.
  std::optional<std::uint32_t> Address(const MifToken& token);
  // The value as the dialog stores it, when the word is one of the data radix; else refuses.
  std::optional<std::string> Value(const MifToken& token);
  std::string LastAddressText() const;
  std::string AddressText(std::uint32_t address) const;
  std::string RangeText() const;

  const memread::ReadContext& context_;
  memread::Refusal& refusal_;
  Expect expect_ = Expect::Keyword;

  // The header: the last statement of each keyword counts.
  Keyword keyword_ = Keyword::Width;
  long keywordLine_ = 0;
  bool widthGiven_ = false;  // a WIDTH statement, legal or not
  bool depthGiven_ = false;
  bool inContent_ = false;    // past CONTENT BEGIN
  bool contentSeen_ = false;  // the word CONTENT anywhere
  BinaryLines binaryLines_;
  long widthLine_ = 0;
  long depthLine_ = 0;
  int dataWidth_ = 0;
  std::uint32_t depth_ = 0;
  int addressWidth_ = 0;
  // Without a radix statement, addresses and values are hexadecimal.
  MifRadix addressRadix_ = MifRadix::Hex;
  MifRadix dataRadix_ = MifRadix::Hex;

  // The entry being read: "a : v ...;" or "[a..b] : v ...;".
  bool isRange_ = false;
  std::uint32_t first_ = 0;
  std::uint32_t last_ = 0;
  std::uint32_t next_ = 0;  // where the next value of "a : v ..." goes
  memread::FileText firstText_, lastText_;
  std::vector<std::string> rangeValues_;  // at most the range's length
  long entryLine_ = 0;
  // The addresses this entry gives again, each with the line that gave it before.
  std::vector<std::pair<std::uint32_t, long>> overridden_;

  std::array<std::string, 256> values_;
  std::array<long, 256> givenOnLine_{};  // the line that gives each address its value; 0: not given yet
};

}  // namespace mif
