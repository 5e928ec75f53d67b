#include "coevector/vector_claim.h"

#include "coevector/vector_scanner.h"
#include "memread/file_stream.h"
#include "memread/read_failure.h"
#include "memread/vector_kernels.h"
#include "rules/ascii_text.h"

namespace coevector {

namespace {

// Passes over white space and comment lines, then takes the first word's
// characters of a keyword; stops at the first character that ends it. Works
// on the bytes as they stand: a carriage return is white space as a line
// feed is, and the line numbers do not matter here.
class FirstKeyword : public memread::CharacterScanner {
 public:
  void Feed(std::string_view block) override {
    const memread::VectorKernels& kernels = memread::Kernels();
    std::size_t i = 0;
    while (!done_ && i < block.size()) {
      if (inComment_) {
        // To the comment's line end, with the comment lines right after it.
        i = kernels.passPrefixedLines(block.data(), block.size(), i, ";", 1).end;
        inComment_ = i == block.size();
        continue;
      }
      if (word_.empty()) {
        i = kernels.nextNonSpace(block.data(), block.size(), i);
        if (i == block.size()) return;
      }
      FeedCharacter(block[i++]);
    }
  }
  void EndFile() override { done_ = true; }
  bool Stopped() const override { return done_; }

  const std::string& word() const { return word_; }

 private:
  void FeedCharacter(char c) {
    if (IsKeywordCharacter(c)) {
      // Longer than any keyword: no keyword.
      if (word_.size() > 64) done_ = true;
      word_ += rules::ascii::UpperCase(c);
    } else if (!word_.empty()) {
      done_ = true;
    } else if (c == ';') {
      inComment_ = true;
    } else {
      done_ = true;
    }
  }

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
