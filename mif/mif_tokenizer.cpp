#include "mif/mif_tokenizer.h"

#include <string_view>

namespace mif {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\v';
}

}  // namespace

void MifTokenizer::Feed(std::string_view block) {
  text_.Start(block);
  char c = 0;
  while (!refusal_.stopped()) {
    // A comment is passed over in bulk up to the character that ends it.
    if (mode_ == Mode::LineComment) {
      const auto passed = text_.PassCommentLines('-', '-');
      line_ += static_cast<long>(passed.lineEnds);
      if (passed.any) atLineStart_ = false;
    } else if (mode_ == Mode::BlockComment) {
      const auto passed = text_.PassTo('%');
      line_ += static_cast<long>(passed.lineEnds);
      if (passed.any) atLineStart_ = passed.endsLineEnd;
    } else if (!pendingDash_ && !pendingDot_ && text_.Take('-', '-')) {
      // What FeedCharacter makes of "--", taken at once.
      EndWord();
      mode_ = Mode::LineComment;
      atLineStart_ = false;
      continue;
    }
    if (!text_.Next(c)) return;
    FeedCharacter(c);
  }
}

void MifTokenizer::FeedCharacter(char c) {
  switch (mode_) {
    case Mode::LineComment:
      if (c == '\n') mode_ = Mode::Tokens;
      break;
    case Mode::BlockComment:
      if (c == '%') mode_ = Mode::Tokens;
      break;
    case Mode::Tokens:
      FeedToken(c);
      break;
  }
  if (c == '\n') ++line_;
  atLineStart_ = c == '\n';
}

void MifTokenizer::FeedToken(char c) {
  if (pendingDash_) {
    pendingDash_ = false;
    if (c == '-') {
      EndWord();
      mode_ = Mode::LineComment;
      return;
    }
    Append('-');
  }
  if (pendingDot_) {
    pendingDot_ = false;
    if (c == '.') {
      Emit(MifToken::Kind::Range, '.');
      return;
    }
    Emit(MifToken::Kind::StrayDot, '.');
  }
  if (IsBlank(c)) {
    EndWord();
    return;
  }
  switch (c) {
    case ';':
      return Emit(MifToken::Kind::Semicolon, c);
    case ':':
      return Emit(MifToken::Kind::Colon, c);
    case '=':
      return Emit(MifToken::Kind::Equals, c);
    case '[':
      return Emit(MifToken::Kind::OpenBracket, c);
    case ']':
      return Emit(MifToken::Kind::CloseBracket, c);
    case '%':
      EndWord();
      mode_ = Mode::BlockComment;
      commentLine_ = line_;
      return;
    case '-':
      pendingDash_ = true;
      return;
    case '.':
      EndWord();
      pendingDot_ = true;
      return;
    default:
      Append(c);
  }
}

void MifTokenizer::Append(char c) {
  if (word_.text.Empty()) word_.line = line_;
  word_.text.Append(c);
  // Every text this long is refused, whatever it stands for: stop reading it.
  if (word_.text.OverLong()) refusal_.TooLong(word_.line, word_.text);
}

void MifTokenizer::EndWord() {
  if (word_.text.Empty() || refusal_.stopped()) return;
  sink_.Take(word_);
  word_.text.Clear();
}

void MifTokenizer::Emit(MifToken::Kind kind, char mark) {
  EndWord();
  if (refusal_.stopped()) return;
  // One token for every mark, so that a file of many marks makes no new text for each.
  mark_.kind = kind;
  mark_.text.Clear();
  mark_.text.Append(kind == MifToken::Kind::Range ? std::string_view("..") : std::string_view(&mark, 1));
  mark_.line = line_;
  sink_.Take(mark_);
}

void MifTokenizer::EndFile() {
  if (mode_ == Mode::BlockComment) {
    refusal_.AtLine(commentLine_, "comment begun with \"%\" is not closed");
    return;
  }
  if (pendingDash_) Append('-');
  if (pendingDot_) Emit(MifToken::Kind::StrayDot, '.');
  EndWord();
  if (refusal_.stopped()) return;
  // A file that ends in a line end has no line after it.
  sink_.EndFile(atLineStart_ && line_ > 1 ? line_ - 1 : line_);
}

}  // namespace mif
