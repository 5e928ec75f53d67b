#include "memread/file_stream.h"

#include <string_view>

#include "memread/input_file.h"

namespace memread {

namespace {

// Editors on some desktops start a UTF-8 text file with these bytes; they are
// no part of its contents.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Turns every line end into one '\n' on its way to the scanner.
class LineEndFolding {
 public:
  explicit LineEndFolding(CharacterScanner& scanner) : scanner_(scanner) {}

  // Returns false once the scanner has stopped.
  bool Feed(char c) {
    const bool lineFeedOfCrLf = afterCarriageReturn_ && c == '\n';
    afterCarriageReturn_ = c == '\r';
    if (lineFeedOfCrLf) return true;
    scanner_.Feed(c == '\r' ? '\n' : c);
    return !scanner_.Stopped();
  }

 private:
  CharacterScanner& scanner_;
  bool afterCarriageReturn_ = false;  // may be the last byte of the previous block
};

}  // namespace

void StreamFile(const ReadContext& context, CharacterScanner& scanner) {
  InputFile file(context.path, context.read);
  LineEndFolding folding(scanner);
  std::size_t markMatched = 0;  // the leading bytes of the file that match the mark so far
  bool atStart = true;
  const auto endStart = [&] {
    atStart = false;
    for (std::size_t i = 0; i < markMatched && i < kByteOrderMark.size(); ++i) {
      if (!folding.Feed(kByteOrderMark[i])) return false;
    }
    return true;
  };
  for (std::string_view buffer = file.Read(); !buffer.empty(); buffer = file.Read()) {
    for (const char c : buffer) {
      if (atStart) {
        if (c == kByteOrderMark[markMatched]) {
          if (++markMatched == kByteOrderMark.size()) atStart = false;
          continue;
        }
        if (!endStart()) return;
      }
      if (!folding.Feed(c)) return;
    }
  }
  if (atStart && !endStart()) return;
  scanner.EndFile();
}

}  // namespace memread
