// Reads memory text (.mem): hexadecimal words separated by white space, each
// the value of the next address from 0 on; "@" followed by hexadecimal digits
// moves to that address. Comments: "//" to the end of the line and "/*" to
// the next "*/", across lines. Judges each word as it is read and goes on at
// the next word after a problem. The digits x, X, z and Z (unknown and
// floating bits of four-state values) are read as 0 bits, with one warning,
// at the first.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "memread/file_stream.h"
#include "memread/file_text.h"
#include "memread/refusal.h"

namespace mem {

// No more values than the dialog holds, in all; an address may be given again.
inline constexpr int kMostMemValues = 256;

class MemScanner : public memread::CharacterScanner {
 public:
  // depth: the number of addresses, 1 to 256.
  MemScanner(std::uint32_t depth, memread::Refusal& refusal);

  void Feed(std::string_view block) override;
  void EndFile() override;
  bool Stopped() const override { return refusal_.stopped(); }

  // Slot n holds the value of address n, normalised as the dialog stores it; "0" where none was given.
  const std::array<std::string, 256>& values() const { return values_; }
  // Slot n holds the line of the word that gave address n its value; 0 where none did.
  const std::array<long, 256>& valueLines() const { return valueLines_; }

 private:
  enum class Mode { Words, LineComment, BlockComment };

  void FeedCharacter(char c);
  void FeedWord(char c);
  void Append(char c);
  void EndWord();
  void TakeAddress();
  void TakeValue();
  std::string LastAddressText() const;

  memread::Refusal& refusal_;
  std::uint32_t depth_;
  memread::FoldedText text_;
  Mode mode_ = Mode::Words;
  bool pendingSlash_ = false;  // a "/" that may start a comment
  bool afterStar_ = false;     // in a block comment, right after a "*"
  memread::FileText word_;
  long wordLine_ = 0;
  long line_ = 1;
  long commentLine_ = 0;  // where the open block comment began
  std::uint32_t next_ = 0;
  int count_ = 0;
  bool fourStateWarned_ = false;
  std::array<std::string, 256> values_;
  std::array<long, 256> valueLines_{};
};

}  // namespace mem
