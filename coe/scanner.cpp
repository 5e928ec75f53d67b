#include "coe/scanner.h"

#include <algorithm>
#include <string>

#include "coe/byte_runs.h"

namespace coe {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

constexpr CharacterSet SetOf(std::string_view characters) {
  CharacterSet set{};
  for (const char c : characters) set[static_cast<unsigned char>(c)] = true;
  return set;
}

// The characters that end a run of a keyword, a header value or a data value:
// every other character is appended to it.
constexpr CharacterSet kKeywordRunEnds = SetOf("; \t=");
constexpr CharacterSet kValueRunEnds = SetOf("; \t");
constexpr CharacterSet kDataValueRunEnds = SetOf("; \t,");

std::size_t RunEnd(std::string_view piece, std::size_t from, const CharacterSet& ends) {
  while (from < piece.size() && !ends[static_cast<unsigned char>(piece[from])]) ++from;
  return from;
}

int HeaderKeywordIndex(const FileText& keyword) {
  for (std::size_t i = 0; i < kHeaderKeywords.size(); ++i) {
    if (keyword.Is(kHeaderKeywords[i])) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

// One step of the state machine: c is the character in upper case, raw as in
// the file. Keywords and data values take c, header values take raw.
void Scanner::Step(char c, char raw) {
  const bool semicolon = c == ';';
  const bool blank = IsBlank(c);
  const bool equals = c == '=';
  const bool comma = c == ',';
  switch (state_) {
    case ScanState::LineStart:
      if (semicolon) {
        loopEnded_ = true;
      } else if (!blank) {
        keyword_.Append(c);
        state_ = ScanState::InKeyword;
      }
      break;
    case ScanState::InKeyword:
      if (semicolon) {
        Fail();
      } else if (blank) {
        state_ = ScanState::AfterKeyword;
      } else if (equals) {
        state_ = ScanState::AfterEquals;
      } else {
        keyword_.Append(c);
        if (keyword_.Is("DATA")) {
          inData_ = true;
          state_ = ScanState::AfterData;
        }
      }
      break;
    case ScanState::AfterKeyword:
      if (equals) {
        state_ = ScanState::AfterEquals;
      } else if (!blank) {
        Fail();
      }
      break;
    case ScanState::AfterEquals:
      if (semicolon) {
        Fail();
      } else if (!blank) {
        value_.Append(raw);
        state_ = ScanState::InValue;
      }
      break;
    case ScanState::InValue:
      if (semicolon) {
        loopEnded_ = true;
      } else if (blank) {
        state_ = ScanState::AfterValue;
      } else {
        value_.Append(raw);
      }
      break;
    case ScanState::AfterValue:
      if (semicolon) {
        loopEnded_ = true;
      } else if (!blank) {
        Fail();
      }
      break;
    case ScanState::AfterData:
      if (semicolon) {
        Fail();
      } else if (equals) {
        state_ = ScanState::BetweenValues;
      } else if (!blank) {
        // "DATA" followed by more letters, as in "DATA WIDTH": an ordinary keyword.
        inData_ = false;
        keyword_.Append(c);
        state_ = ScanState::InKeyword;
      }
      break;
    case ScanState::BetweenValues:
      if (semicolon) {
        if (file_.valueCount == 0) {
          Fail();
        } else {
          loopEnded_ = true;
        }
      } else if (!blank && !comma) {
        StartDataValue();
        AppendToDataValue(std::string_view(&c, 1));
        state_ = ScanState::InDataValue;
      }
      break;
    case ScanState::InDataValue:
      if (semicolon) {
        state_ = ScanState::BetweenValues;
        loopEnded_ = true;
      } else if (blank || comma) {
        state_ = ScanState::BetweenValues;
      } else {
        AppendToDataValue(std::string_view(&c, 1));
      }
      break;
  }
}

void Scanner::QuoteLine(std::string_view piece) {
  // The syntax message quotes the first 200 characters of the line; a 201st
  // tells it that the line runs on.
  const std::uint64_t quoted = lineText_.Length();
  if (quoted <= FileText::kQuotedCharacters) {
    lineText_.AppendUpperCase(piece.substr(0, FileText::kQuotedCharacters + 1 - quoted));
  }
}

void Scanner::EmptyLines(std::uint64_t count) {
  lineNumber_ += static_cast<long>(count);
  state_ = inData_ ? ScanState::BetweenValues : ScanState::LineStart;
}

// Steps through the piece one character at a time, except where a run of
// characters would each only be appended or passed over: those runs (the hot
// path of a long line), and a ";" that ends a comment or data line after
// them, are taken whole.
void Scanner::Scan(std::string_view piece) {
  std::size_t i = 0;
  while (!loopEnded_) {
    i = ScanRun(piece, i);
    if (loopEnded_ || i == piece.size()) return;
    const char raw = piece[i++];
    Step(UpperCase(raw), raw);
  }
}

// Takes the run at `from` that the state appends or passes over, as Step would
// one character at a time; returns where the run ends (past the ";" when one
// ended the line).
std::size_t Scanner::ScanRun(std::string_view piece, std::size_t from) {
  switch (state_) {
    case ScanState::LineStart: {
      // Blanks are passed over; a ";" after them ends a comment line, the
      // commonest line of a large file.
      while (from < piece.size() && IsBlank(piece[from])) ++from;
      if (from == piece.size() || piece[from] != ';') return from;
      loopEnded_ = true;
      return from + 1;
    }
    case ScanState::InKeyword: {
      // A keyword of fewer than four letters may still become "DATA".
      if (keyword_.Length() < 4) return from;
      const std::size_t end = RunEnd(piece, from, kKeywordRunEnds);
      keyword_.AppendUpperCase(piece.substr(from, end - from));
      return end;
    }
    case ScanState::InValue: {
      const std::size_t end = RunEnd(piece, from, kValueRunEnds);
      value_.Append(piece.substr(from, end - from));
      return end;
    }
    case ScanState::BetweenValues:
    case ScanState::InDataValue:
      return ScanDataValues(piece, from);
    default:
      return from;
  }
}

// Data values and the blanks and commas between them, up to the end of the
// piece or a ";", which ends the line once the file has a value (before that
// it is left to Step, which fails the line).
std::size_t Scanner::ScanDataValues(std::string_view piece, std::size_t i) {
  while (i < piece.size()) {
    const char c = piece[i];
    if (c == ';') {
      if (file_.valueCount == 0) return i;
      state_ = ScanState::BetweenValues;
      loopEnded_ = true;
      return i + 1;
    }
    if (OnlyCounting()) {
      i = CountDataValues(piece, i);
      continue;
    }
    if (IsDataSeparator(c)) {
      state_ = ScanState::BetweenValues;
      ++i;
      continue;
    }
    if (state_ == ScanState::BetweenValues) {
      StartDataValue();
      state_ = ScanState::InDataValue;
    }
    const std::size_t end = RunEnd(piece, i, kDataValueRunEnds);
    AppendToDataValue(piece.substr(i, end - i));
    i = end;
  }
  return i;
}

// Every value from here on is only counted: the stored ones are complete.
bool Scanner::OnlyCounting() const {
  const auto stored = static_cast<long long>(kMaxStoredValues);
  return file_.valueCount > stored || (file_.valueCount == stored && state_ == ScanState::BetweenValues);
}

// Counts the values up to a ";" or the end of the piece in one go, as
// ScanDataValues would one by one; returns where it stopped.
std::size_t Scanner::CountDataValues(std::string_view piece, std::size_t from) {
  const std::size_t end = std::min(piece.find(';', from), piece.size());
  if (end == from) return end;
  const std::string_view run = piece.substr(from, end - from);
  file_.valueCount += static_cast<long long>(CountValueStarts(run, state_ == ScanState::BetweenValues));
  state_ = IsDataSeparator(run.back()) ? ScanState::BetweenValues : ScanState::InDataValue;
  return end;
}

void Scanner::Fail() {
  errorFound_ = true;
  loopEnded_ = true;
}

void Scanner::StartDataValue() {
  ++file_.valueCount;
  if (file_.dataValues.size() < kMaxStoredValues) file_.dataValues.push_back({lineNumber_, {}});
}

void Scanner::AppendToDataValue(std::string_view run) {
  if (file_.valueCount <= static_cast<long long>(kMaxStoredValues)) file_.dataValues.back().text.AppendUpperCase(run);
}

void Scanner::JudgeLine() {
  if (errorFound_) {
    reporter_.ShowWithLinePrefix(lineNumber_, Quoted(lineText_));
    return;
  }
  if (keyword_.Empty() || value_.Empty()) {
    errorFound_ = true;
    reporter_.ShowWithLinePrefix(lineNumber_, Quoted(lineText_));
    return;
  }
  const int index = HeaderKeywordIndex(keyword_);
  if (index < 0) {
    errorFound_ = true;
    reporter_.ShowWithLinePrefix(lineNumber_, "unknown keyword - " + keyword_.Shown());
    return;
  }
  file_.records[static_cast<std::size_t>(index)] = {lineNumber_, keyword_.Kept(), value_};
}

}  // namespace coe
