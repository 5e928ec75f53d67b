/*
 * Feeds each token into a check that the file is nothing but binary words of one length, one to a
 * line; the first token that breaks the pattern ends the check for good and drops every kept word.
 */
#include "mif/binary_lines.h"

#include "memread/digits.h"

namespace mif {

void BinaryLines::Take(const MifToken& token) {
  if (!holds_) return;
  const std::string& word = token.text.Kept();
  // `token.line != lastLine_` makes a second word on the same line break the pattern, and the
  // first word fixes the length the later words must match.
  const bool alike = token.kind == MifToken::Kind::Word && !token.text.OverLong() && memread::AllDigits(word, 2) &&
                     (count_ == 0 || word.size() == length_) && token.line != lastLine_;
  if (!alike) {
    holds_ = false;
    values_.clear();
    lines_.clear();
    return;
  }
  length_ = word.size();
  lastLine_ = token.line;
  // `count_` keeps rising past kMostWords, so count() still reports every word, but only the first
  // 257 are stored.
  if (++count_ <= kMostWords) {
    values_.push_back(memread::BinaryToHex(word));
    lines_.push_back(token.line);
  }
}

}  // namespace mif
