// The coefficient-file scanner: a state machine fed one character at a time,
// line by line, that collects header statements and data values and reports
// the first line it cannot read.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "coe/reporter.h"
#include "coe/scanned_file.h"
#include "memread/file_text.h"

namespace coe {

// A set of characters, by character code.
using CharacterSet = std::array<bool, 256>;

enum class ScanState {
  LineStart,      // nothing but blanks and tabs read on this line
  InKeyword,      // inside a keyword
  AfterKeyword,   // blanks after a keyword, before its "="
  AfterEquals,    // after the "=" of a header statement, before the value
  InValue,        // inside a header value
  AfterValue,     // blanks after a header value
  AfterData,      // right after the keyword "DATA", before its "="
  BetweenValues,  // in the data section, between values
  InDataValue,    // inside a data value
};

class Scanner {
 public:
  explicit Scanner(Reporter& reporter) : reporter_(reporter) {}

  // BeginLine, Feed and EndLine run once a line: their quick ways out are
  // kept here, where the caller's compiler can inline them.
  void BeginLine() {
    ++lineNumber_;
    state_ = inData_ ? ScanState::BetweenValues : ScanState::LineStart;
    loopEnded_ = false;
    lineText_.Clear();
    keyword_.Clear();
    value_.Clear();
  }
  // The same as that many lines with nothing on them.
  void EmptyLines(std::uint64_t count);
  // A line of blanks and then ";" ends at its ";" without a fault here: the
  // caller may pass over such lines, telling the scanner with CommentLines.
  bool CommentLinesPass() const { return !inData_ || file_.valueCount > 0; }
  void CommentLines(std::uint64_t count) { EmptyLines(count); }
  // The next characters of the line as they stand in the file (no line end).
  void Feed(std::string_view piece) {
    if (!loopEnded_) Scan(piece);
    // A line that ended at its ";" without a fault (a comment, a data line or a
    // whole statement) never shows its text: only other lines are quoted.
    if (!loopEnded_ || errorFound_) QuoteLine(piece);
  }
  // Judges the line; on a fault shows its message and stops the scan.
  void EndLine() {
    // A blank, comment, DATA or data line that did not fail has nothing to judge.
    if (errorFound_ || (!inData_ && state_ != ScanState::LineStart)) JudgeLine();
  }

  // A line could not be read: no further line is to be scanned.
  bool Failed() const { return errorFound_; }
  // The current line has failed and the rest of it can no longer change its
  // message: the caller may end the line without reading on.
  bool LineSettled() const { return errorFound_ && lineText_.Length() > FileText::kQuotedCharacters; }

  long lineNumber() const { return lineNumber_; }
  ScanState state() const { return state_; }
  const ScannedFile& file() const { return file_; }

 private:
  void QuoteLine(std::string_view piece);
  void JudgeLine();
  void Fail();
  void StartDataValue();
  void AppendToDataValue(std::string_view run);
  void Step(char c, char raw);
  void Scan(std::string_view piece);
  std::size_t ScanRun(std::string_view piece, std::size_t from);
  std::size_t ScanDataValues(std::string_view piece, std::size_t i);
  bool OnlyCounting() const;
  std::size_t CountDataValues(std::string_view piece, std::size_t from);

  Reporter& reporter_;
  ScannedFile file_;
  long lineNumber_ = 0;
  bool inData_ = false;
  bool errorFound_ = false;

  // The current line.
  ScanState state_ = ScanState::LineStart;
  bool loopEnded_ = false;  // "end line" or a fault: the rest of the line is not scanned
  FileText lineText_;       // upper case, for the syntax message
  FileText keyword_;        // upper case
  FileText value_;          // in the file's letter case
};

}  // namespace coe
