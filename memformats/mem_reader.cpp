#include "memformats/mem_reader.h"

#include "coe/reporter.h"
#include "memformats/digits.h"
#include "memformats/file_stream.h"
#include "memformats/mem_scanner.h"
#include "memformats/refusal.h"

namespace memformats {

std::optional<coe::CoeFileContents> ReadMemFile(const coe::CoeReadContext& context, const coe::MessageSink& sink) {
  Refusal refusal(context.path);
  // The dialog shows "---" as its depth while its address width is illegal.
  const auto depth = DigitsValue(context.depth, 10);
  if (!depth || *depth == 0 || *depth > static_cast<std::uint32_t>(kMostMemValues)) {
    refusal.OfFile("no depth in file and illegal depth " + coe::Quoted(coe::FileText(context.depth)) + " in dialog");
  } else {
    MemScanner scanner(*depth, refusal);
    StreamFile(context, scanner);  // closed before the message is shown
    if (!refusal.refused()) {
      coe::CoeFileContents contents;
      contents.depthInUse = std::to_string(*depth);
      // Hexadecimal values are signed as in a coefficient file without a SIGNED statement.
      contents.radixIsHex = true;
      contents.valuesSigned = true;
      contents.initValues = scanner.values();
      return contents;
    }
  }
  if (sink) sink(*refusal.message());
  return std::nullopt;
}

}  // namespace memformats
