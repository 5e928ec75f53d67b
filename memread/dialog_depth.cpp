/*
 * Takes the depth from the dialog's text, which must be a decimal number from 1 to 256, or else
 * refuses the file with one message that quotes that text.
 */
#include "memread/dialog_depth.h"

#include "memread/digits.h"
#include "memread/file_text.h"

namespace memread {

std::optional<std::uint32_t> DialogDepth(const ReadContext& context, Refusal& refusal) {
  const auto depth = DigitsValue(context.depth, 10);
  if (depth && *depth > 0 && *depth <= 256) return depth;
  refusal.OfFile("no depth in file and illegal depth " + Quoted(FileText(context.depth)) + " in dialog");
  return std::nullopt;
}

}  // namespace memread
