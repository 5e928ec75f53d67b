/*
 * Streams the file through the tokenizer into the parser, and both record problems in one refusal.
 * The messages are reported only after streaming ends, and the parser builds an image only when
 * nothing refused the file.
 */
#include "mif/mif_reader.h"

#include "memread/file_stream.h"
#include "memread/refusal.h"
#include "mif/mif_parser.h"
#include "mif/mif_tokenizer.h"

namespace mif {

std::optional<memread::MemoryImage> ReadMifFile(const memread::ReadContext& context, const memread::MessageSink& sink) {
  memread::Refusal refusal(context.path);
  MifParser parser(context, refusal);
  MifTokenizer tokenizer(parser, refusal);
  memread::StreamFile(context, tokenizer);  // closed before the messages are shown
  refusal.Report(sink);
  if (refusal.refused()) return std::nullopt;
  return parser.Image();
}

}  // namespace mif
