/*
 * Streams a file into a character scanner, block by block, with every line ending made a single
 * line feed; EndFile follows only a file fed to its end.
 */
#include "memformats/file_stream.h"

#include <vector>

#include "coe/input_file.h"

namespace memformats {

void StreamFile(const coe::CoeReadContext& context, CharacterScanner& scanner) {
  coe::InputFile file(context.path, context.read);
  std::vector<char> buffer(coe::kReadBlockSize);
  bool afterCarriageReturn = false;  // may be the last byte of the previous block
  for (std::size_t count = file.Read(buffer); count > 0; count = file.Read(buffer)) {
    for (std::size_t i = 0; i < count; ++i) {
      const char c = buffer[i];
      // "a\r\nb" feeds a, \n, b, even when the \r ends one block and the \n starts the next.
      const bool lineFeedOfCrLf = afterCarriageReturn && c == '\n';
      afterCarriageReturn = c == '\r';
      if (lineFeedOfCrLf) continue;
      scanner.Feed(c == '\r' ? '\n' : c);
      if (scanner.Stopped()) return;
    }
  }
  scanner.EndFile();
}

}  // namespace memformats
