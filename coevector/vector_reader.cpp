/*
 * Takes the depth from the dialog and the data width from the context, scans the file against them
 * and turns the values into a memory image. A refusal from the depth or from the scan is reported
 * to the sink, keeping its first error only.
 */
#include "coevector/vector_reader.h"

#include <algorithm>

#include "coevector/vector_scanner.h"
#include "memread/dialog_depth.h"
#include "memread/file_stream.h"
#include "memread/refusal.h"
#include "rules/field_rules.h"

namespace coevector {

std::optional<memread::MemoryImage> ReadVectorFile(const memread::ReadContext& context,
                                                   const memread::MessageSink& sink) {
  memread::Refusal refusal(context.path);
  if (const auto depth = memread::DialogDepth(context, refusal)) {
    // The leading number of the data-width text, held to 1 through 64: 80 gives 64 and 0 gives 1.
    const int dataWidth = static_cast<int>(std::clamp(rules::LeadingNumberValue(context.dataWidth), 1.0, 64.0));
    VectorScanner scanner(*depth, dataWidth, refusal);
    memread::StreamFile(context, scanner);  // closed before the message is shown
    if (!refusal.refused()) {
      return memread::ValuesImage(*depth, scanner.values(), scanner.valueLines());
    }
  }
  // This reader stops at its first problem.
  refusal.KeepFirstError(nullptr);
  refusal.Report(sink);
  return std::nullopt;
}

}  // namespace coevector
