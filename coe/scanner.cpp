#include "coe/scanner.h"

#include <string>

namespace coe {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

int HeaderKeywordIndex(const FileText& keyword) {
  for (std::size_t i = 0; i < kHeaderKeywords.size(); ++i) {
    if (keyword.Is(kHeaderKeywords[i])) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

void Scanner::BeginLine() {
  ++lineNumber_;
  state_ = inData_ ? ScanState::BetweenValues : ScanState::LineStart;
  loopEnded_ = false;
  lineText_ = FileText();
  keyword_ = FileText();
  value_ = FileText();
}

void Scanner::Feed(std::string_view piece) {
  for (const char raw : piece) {
    const bool quoting = lineText_.Length() <= FileText::kQuotedCharacters;
    // Past its first 201 characters the line's message no longer changes.
    if (loopEnded_ && !quoting) return;
    const char c = UpperCase(raw);
    if (quoting) lineText_.Append(c);
    if (!loopEnded_) Step(c, raw);
  }
}

void Scanner::Fail() {
  errorFound_ = true;
  loopEnded_ = true;
}

void Scanner::StartDataValue(char c) {
  ++file_.valueCount;
  if (file_.dataValues.size() < kMaxStoredValues) file_.dataValues.emplace_back();
  AppendToDataValue(c);
}

void Scanner::AppendToDataValue(char c) {
  if (file_.valueCount <= static_cast<long long>(kMaxStoredValues)) file_.dataValues.back().Append(c);
}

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
        StartDataValue(c);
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
        AppendToDataValue(c);
      }
      break;
  }
}

void Scanner::EndLine() {
  if (errorFound_) {
    reporter_.Show(reporter_.LinePrefix(lineNumber_) + Quoted(lineText_));
    return;
  }
  if (inData_ || state_ == ScanState::LineStart) return;  // blank, comment, DATA or data line
  if (keyword_.Empty() || value_.Empty()) {
    errorFound_ = true;
    reporter_.Show(reporter_.LinePrefix(lineNumber_) + Quoted(lineText_));
    return;
  }
  const int index = HeaderKeywordIndex(keyword_);
  if (index < 0) {
    errorFound_ = true;
    reporter_.Show(reporter_.LinePrefix(lineNumber_) + "unknown keyword - " + keyword_.Shown());
    return;
  }
  file_.records[static_cast<std::size_t>(index)] = {lineNumber_, keyword_.Kept(), value_};
}

}  // namespace coe
