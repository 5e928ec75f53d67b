#include "coevector/vector_claim.h"

#include "coevector/vector_scanner.h"
#include "memread/file_stream.h"
#include "memread/read_failure.h"
#include "rules/ascii_text.h"

namespace coevector {

namespace {

// Passes over blanks and comment lines, then takes the first word's
// characters of a keyword; stops at the first character that ends it.
class FirstKeyword : public memread::CharacterScanner {
 public:
  void Feed(std::string_view block) override {
    text_.Start(block);
    char c = 0;
    while (!done_ && text_.Next(c)) FeedCharacter(c);
  }
  void EndFile() override { done_ = true; }
  bool Stopped() const override { return done_; }

  const std::string& word() const { return word_; }

 private:
  void FeedCharacter(char c) {
    if (inComment_) {
      inComment_ = c != '\n';
    } else if (IsKeywordCharacter(c)) {
      // Longer than any keyword: no keyword.
      if (word_.size() > 64) done_ = true;
      word_ += rules::ascii::UpperCase(c);
    } else if (!word_.empty()) {
      done_ = true;
    } else if (c == ';') {
      inComment_ = true;
    } else if (!IsSeparator(c)) {
      done_ = true;
    }
  }

  memread::FoldedText text_;
  bool inComment_ = false;
  bool done_ = false;
  std::string word_;
};

}  // namespace

bool ClaimsFile(const std::string& path) {
  FirstKeyword scanner;
  memread::ReadContext context;
  context.path = path;
  try {
    memread::StreamFile(context, scanner);
  } catch (const memread::ReadFailure&) {
    return false;  // the classic reader says why
  }
  return scanner.word() == kRadixKeyword || scanner.word() == kVectorKeyword;
}

}  // namespace coevector
