/*
 * Parses a vector-style file as words split at separators and at ",", ";" and "=". The expected
 * item, expect_, steps from Keyword to Equals, then to Radix and RadixEnd for the radix statement
 * or to Values for the vector statement, and returns to Keyword at ";". The first problem goes to
 * the refusal; after that Feed stops reading and EndWord ignores words. EndFile ends the last word
 * and judges the file as a whole: an unfinished statement, a missing vector or too many values.
 */
#include "coevector/vector_scanner.h"

#include "memread/digits.h"
#include "rules/ascii_text.h"
#include "rules/number_text.h"

namespace coevector {

namespace {

const char* KeywordName(std::string_view keyword) {
  return keyword == kRadixKeyword ? "memory_initialization_radix" : "memory_initialization_vector";
}

}  // namespace

VectorScanner::VectorScanner(std::uint32_t depth, int dataWidth, memread::Refusal& refusal)
    : refusal_(refusal), depth_(depth), dataWidth_(dataWidth) {
  // Addresses that no value reaches keep "0".
  values_.fill("0");
}

void VectorScanner::Feed(std::string_view block) {
  text_.Start(block);
  char c = 0;
  while (!refusal_.refused()) {
    // A comment is passed over in bulk up to its line end.
    if (inComment_) text_.PassToLineEnd();
    if (!text_.Next(c)) return;
    FeedCharacter(c);
  }
}

void VectorScanner::FeedCharacter(char c) {
  if (inComment_) {
    // A ";" comment lasts until its line feed, which is still counted as a line below.
    inComment_ = c != '\n';
  } else if (IsSeparator(c)) {
    EndWord();
  } else if (c == ',' || c == ';' || c == '=') {
    EndWord();
    if (!refusal_.refused()) Punctuation(c);
  } else {
    // A word keeps the line of its first character, even when it goes on into the next block.
    if (word_.Empty()) wordLine_ = line_;
    word_.Append(c);
    if (word_.OverLong()) refusal_.TooLong(wordLine_, word_);
  }
  // The line count rises after the character is handled, so a line feed belongs to the line it
  // ends.
  if (c == '\n') ++line_;
}

void VectorScanner::EndWord() {
  if (word_.Empty() || refusal_.refused()) return;
  switch (expect_) {
    case Expect::Keyword:
      TakeKeyword();
      break;
    case Expect::Equals:
      Lacks("\"=\"");
      break;
    case Expect::Radix:
      if (word_.Is("2") || word_.Is("10") || word_.Is("16")) {
        // The radix is kept as a number for AllDigits and for the conversion in TakeValue.
        radix_ = std::stoi(word_.Kept());
        expect_ = Expect::RadixEnd;
      } else {
        refusal_.AtLine(wordLine_, "illegal radix " + memread::Quoted(word_) + " (must be 2, 10 or 16)");
      }
      break;
    case Expect::RadixEnd:
      Lacks("\";\"");
      break;
    case Expect::Values:
      TakeValue();
      break;
  }
  word_.Clear();
}

void VectorScanner::Punctuation(char c) {
  switch (expect_) {
    case Expect::Keyword:
      if (c == ';') {
        inComment_ = true;
      } else {
        refusal_.AtLine(line_, std::string("\"") + c + "\" where a keyword should be");
      }
      break;
    case Expect::Equals:
      if (c == '=') {
        // TakeKeyword has already set vectorGiven_ for a vector statement, so its "=" leads to
        // values, and otherwise the radix number comes next.
        expect_ = vectorGiven_ ? Expect::Values : Expect::Radix;
      } else {
        Lacks("\"=\"");
      }
      break;
    case Expect::Radix:
      Lacks("a radix");
      break;
    case Expect::RadixEnd:
      if (c == ';') {
        expect_ = Expect::Keyword;
      } else {
        Lacks("\";\"");
      }
      break;
    case Expect::Values:
      if (c == ';') {
        expect_ = Expect::Keyword;
      } else if (c == '=') {
        refusal_.AtLine(line_, "\"=\" among the values");
      } else if (!valueSinceComma_) {
        refusal_.AtLine(line_, "a value is missing before \",\"");
      }
      valueSinceComma_ = false;
      break;
  }
}

void VectorScanner::TakeKeyword() {
  const std::string keyword = rules::ascii::UpperCase(word_.Kept());
  const bool radix = keyword == kRadixKeyword;
  const bool vector = keyword == kVectorKeyword;
  if (!radix && !vector) {
    refusal_.AtLine(wordLine_, "unknown keyword " + memread::Quoted(word_));
  } else if (radix ? radixGiven_ : vectorGiven_) {
    refusal_.AtLine(wordLine_, std::string(KeywordName(keyword)) + " is given twice");
  } else if (radix && vectorGiven_) {
    refusal_.AtLine(wordLine_, "memory_initialization_radix must come before memory_initialization_vector");
  } else {
    (radix ? radixGiven_ : vectorGiven_) = true;
    statementLine_ = wordLine_;
    statement_ = KeywordName(keyword);
    expect_ = Expect::Equals;
  }
}

void VectorScanner::TakeValue() {
  const std::string& text = word_.Kept();
  // Only decimal values may begin with "-". The sign is left out of the digits checked, but
  // DecimalToHex receives the whole text.
  const bool negative = radix_ == 10 && text.front() == '-';
  const std::string_view digits = std::string_view(text).substr(negative ? 1 : 0);
  if (!memread::AllDigits(digits, radix_)) {
    refusal_.AtLine(wordLine_, "illegal value " + memread::Quoted(word_) + " for radix " + std::to_string(radix_));
    return;
  }
  valueSinceComma_ = true;
  // count_ keeps rising past the depth so that EndFile can give the total, with the line of the
  // first value beyond it.
  if (++count_ > depth_) {
    if (pastDepthLine_ == 0) pastDepthLine_ = wordLine_;
    return;
  }
  const std::size_t address = count_ - 1;
  valueLines_[address] = wordLine_;
  switch (radix_) {
    case 2:
      values_[address] = memread::BinaryToHex(digits);
      break;
    case 10:
      // Decimal keeps its sign and is fitted to the dialog's data width. Hex is upper-cased and
      // trimmed of leading zeros.
      values_[address] = memread::DecimalToHex(text, dataWidth_);
      break;
    default:
      values_[address] = rules::TruncateLeadingZerosAndSpaces(rules::ascii::UpperCase(text));
      break;
  }
}

void VectorScanner::Lacks(const std::string& what) {
  refusal_.AtLine(statementLine_, what + " is missing in the statement of " + statement_);
}

void VectorScanner::EndFile() {
  // A word that runs to the end of the file is ended here first.
  EndWord();
  if (refusal_.refused()) return;
  // A file may end between statements or among the values, whose closing ";" is optional. Inside a
  // statement, the message names what that statement still lacks.
  if (expect_ != Expect::Keyword && expect_ != Expect::Values) {
    Lacks(expect_ == Expect::Equals ? "\"=\"" : expect_ == Expect::Radix ? "a radix" : "\";\"");
  } else if (!vectorGiven_) {
    refusal_.OfFile("no memory_initialization_vector in file");
  } else if (count_ > depth_) {
    refusal_.AtLine(pastDepthLine_, "the file has " + std::to_string(count_) + " values, more than the depth " +
                                        std::to_string(depth_));
  }
}

}  // namespace coevector
