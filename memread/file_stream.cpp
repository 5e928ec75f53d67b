#include "memread/file_stream.h"

#include <cstring>

#include "memread/input_file.h"
#include "memread/vector_kernels.h"

namespace memread {

namespace {

// Editors on some desktops start a UTF-8 text file with these bytes; they are
// no part of its contents.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

FoldedText::Passed FoldedText::PassToPosition(std::size_t end) {
  Passed passed;
  if (end == at_) return passed;
  const std::string_view span = block_.substr(at_, end - at_);
  passed.lineEnds = CountLineEnds(span, afterCarriageReturn_);
  passed.any = true;
  passed.endsLineEnd = span.back() == '\r' || span.back() == '\n';
  afterCarriageReturn_ = span.back() == '\r';
  at_ = end;
  return passed;
}

FoldedText::Passed FoldedText::PassTo(char c) {
  const void* found = std::memchr(block_.data() + at_, c, block_.size() - at_);
  return PassToPosition(found != nullptr ? static_cast<std::size_t>(static_cast<const char*>(found) - block_.data())
                                         : block_.size());
}

FoldedText::Passed FoldedText::PassCommentLines(char first, char second) {
  // The line feed of a CR LF split between blocks is taken by Next.
  if (afterCarriageReturn_) return PassToLineEnd();
  const char prefix[] = {first, second};
  const PrefixedLines run = Kernels().passPrefixedLines(block_.data(), block_.size(), at_, prefix, sizeof prefix);
  Passed passed;
  passed.lineEnds = run.lineEnds;
  passed.any = run.end > at_;
  at_ = run.end;
  return passed;
}

void StreamFile(const ReadContext& context, CharacterScanner& scanner) {
  InputFile file(context.path, context.read);
  std::size_t markMatched = 0;  // the leading bytes of the file that match the mark so far
  bool atStart = true;
  for (std::string_view block = file.Read(); !block.empty(); block = file.Read()) {
    if (atStart) {
      while (!block.empty() && markMatched < kByteOrderMark.size() && block[0] == kByteOrderMark[markMatched]) {
        ++markMatched;
        block.remove_prefix(1);
      }
      if (markMatched == kByteOrderMark.size()) atStart = false;
      if (block.empty()) continue;
      // Not a whole mark: its start is text.
      if (atStart && markMatched > 0) {
        scanner.Feed(kByteOrderMark.substr(0, markMatched));
        if (scanner.Stopped()) return;
      }
      atStart = false;
    }
    scanner.Feed(block);
    if (scanner.Stopped()) return;
  }
  if (atStart && markMatched > 0) {
    scanner.Feed(kByteOrderMark.substr(0, markMatched));
    if (scanner.Stopped()) return;
  }
  scanner.EndFile();
}

}  // namespace memread
