// Splits a memory initialization file into tokens: words (keywords, numbers,
// values), the marks ";", ":", "=", "[", "]" and "..", and a stray ".". Drops
// blanks, line ends and the two kinds of comment: "--" to the end of the line
// and "%" to the next "%", across lines.
#pragma once

#include "memread/file_stream.h"
#include "memread/file_text.h"
#include "memread/refusal.h"

namespace mif {

struct MifToken {
  enum class Kind { Word, Semicolon, Colon, Equals, OpenBracket, CloseBracket, Range, StrayDot };
  Kind kind = Kind::Word;
  memread::FileText text;  // as written
  long line = 0;
};

class MifTokenSink {
 public:
  virtual ~MifTokenSink() = default;
  virtual void Take(const MifToken& token) = 0;
  // The file has ended on the given line, with every token taken.
  virtual void EndFile(long lastLine) = 0;
};

class MifTokenizer : public memread::CharacterScanner {
 public:
  MifTokenizer(MifTokenSink& sink, memread::Refusal& refusal) : sink_(sink), refusal_(refusal) {}

  void Feed(std::string_view block) override;
  void EndFile() override;
  bool Stopped() const override { return refusal_.stopped(); }

 private:
  enum class Mode { Tokens, LineComment, BlockComment };

  void FeedCharacter(char c);
  void FeedToken(char c);
  void Append(char c);
  void EndWord();
  void Emit(MifToken::Kind kind, char mark);

  MifTokenSink& sink_;
  memread::Refusal& refusal_;
  memread::FoldedText text_;
  Mode mode_ = Mode::Tokens;
  bool pendingDash_ = false;  // a "-" that may start a "--" comment
  bool pendingDot_ = false;   // a "." that may start a ".."
  MifToken word_;
  MifToken mark_;
  long line_ = 1;
  bool atLineStart_ = true;  // the last character was a line end (or there was none)
  long commentLine_ = 0;     // where the open "%" comment began
};

}  // namespace mif
