#include "mem/mem_reader.h"

#include "mem/mem_scanner.h"
#include "memread/digits.h"
#include "memread/file_stream.h"
#include "memread/file_text.h"
#include "memread/refusal.h"

namespace mem {

std::optional<memread::MemoryImage> ReadMemFile(const memread::ReadContext& context, const memread::MessageSink& sink) {
  memread::Refusal refusal(context.path);
  // The dialog shows "---" as its depth while its address width is illegal.
  const auto depth = memread::DigitsValue(context.depth, 10);
  if (!depth || *depth == 0 || *depth > static_cast<std::uint32_t>(kMostMemValues)) {
    refusal.OfFile("no depth in file and illegal depth " + memread::Quoted(memread::FileText(context.depth)) +
                   " in dialog");
  } else {
    MemScanner scanner(*depth, refusal);
    memread::StreamFile(context, scanner);  // closed before the messages are shown
    if (!refusal.refused()) {
      refusal.Report(sink);
      memread::MemoryImage image;
      image.depth.text = std::to_string(*depth);
      image.radix = memread::MemoryImage::Radix::Hex;
      image.values = scanner.values();
      image.valueLines = scanner.valueLines();
      return image;
    }
  }
  refusal.Report(sink);
  return std::nullopt;
}

}  // namespace mem
