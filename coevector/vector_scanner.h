// Reads a coefficient file in the vector keyword style:
//   ; a comment
//   memory_initialization_radix = 16;
//   memory_initialization_vector =
//   00000000, 3c1d8000, 27bd0100;
// Keywords in any letter case; the radix 2, 10 or 16 (10 when not given),
// before the vector. The values are separated by commas, blanks and line ends
// in any mix and fill the memory from address 0; the vector ends with ";" or
// at the end of the file, a trailing comma allowed. Where a keyword may stand,
// ";" starts a comment to the end of the line. Judges each word as it is read
// and refuses the file at the first problem.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "memread/file_stream.h"
#include "memread/file_text.h"
#include "memread/refusal.h"

namespace coevector {

// The keywords, upper case.
inline constexpr std::string_view kRadixKeyword = "MEMORY_INITIALIZATION_RADIX";
inline constexpr std::string_view kVectorKeyword = "MEMORY_INITIALIZATION_VECTOR";

inline bool IsSeparator(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\v';
}
inline bool IsKeywordCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

class VectorScanner : public memread::CharacterScanner {
 public:
  // depth: the number of addresses, 1 to 256; dataWidth: the dialog's, for
  // negative decimal values.
  VectorScanner(std::uint32_t depth, int dataWidth, memread::Refusal& refusal);

  void Feed(std::string_view block) override;
  void EndFile() override;
  bool Stopped() const override { return refusal_.refused(); }

  // Slot n holds the value of address n in hexadecimal as the dialog stores
  // it; "0" where none was given.
  const std::array<std::string, 256>& values() const { return values_; }
  // Slot n holds the line of the value of address n; 0 where none was given.
  const std::array<long, 256>& valueLines() const { return valueLines_; }

 private:
  enum class Expect { Keyword, Equals, Radix, RadixEnd, Values };

  void FeedCharacter(char c);
  void EndWord();
  void Punctuation(char c);
  void TakeKeyword();
  void TakeValue();
  // What the statement now read lacks, at its line.
  void Lacks(const std::string& what);

  memread::Refusal& refusal_;
  std::uint32_t depth_;
  int dataWidth_;
  memread::FoldedText text_;
  Expect expect_ = Expect::Keyword;
  bool inComment_ = false;
  bool radixGiven_ = false;
  bool vectorGiven_ = false;
  bool valueSinceComma_ = false;
  int radix_ = 10;
  memread::FileText word_;
  long wordLine_ = 0;
  long statementLine_ = 0;      // the line of the keyword of the statement being read
  const char* statement_ = "";  // its keyword
  long line_ = 1;
  std::uint64_t count_ = 0;
  long pastDepthLine_ = 0;  // the line of the first value past the depth
  std::array<std::string, 256> values_;
  std::array<long, 256> valueLines_{};
};

}  // namespace coevector
