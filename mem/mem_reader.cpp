/*
 * Checks that the dialog shows a usable depth, streams the file through a MemScanner and builds an
 * image only when nothing was refused; the messages reach the sink after the file is closed.
 */
#include "mem/mem_reader.h"

#include "mem/mem_scanner.h"
#include "memread/dialog_depth.h"
#include "memread/file_stream.h"
#include "memread/refusal.h"

namespace mem {

std::optional<memread::MemoryImage> ReadMemFile(const memread::ReadContext& context, const memread::MessageSink& sink) {
  memread::Refusal refusal(context.path);
  if (const auto depth = memread::DialogDepth(context, refusal)) {
    MemScanner scanner(*depth, refusal);
    memread::StreamFile(context, scanner);  // closed before the messages are shown
    if (!refusal.refused()) {
      refusal.Report(sink);
      return memread::ValuesImage(*depth, scanner.values(), scanner.valueLines());
    }
  }
  // Reached when the depth is unusable or the scan refused the file: the errors are shown and
  // nothing is returned.
  refusal.Report(sink);
  return std::nullopt;
}

}  // namespace mem
