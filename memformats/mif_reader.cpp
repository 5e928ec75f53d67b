/*
 * Reads a memory initialization file by streaming it through a tokenizer built on the parser, both
 * sharing one refusal; a refused file yields only its message.
 */
#include "memformats/mif_reader.h"

#include "memformats/file_stream.h"
#include "memformats/mif_parser.h"
#include "memformats/mif_tokenizer.h"
#include "memformats/refusal.h"

namespace memformats {

std::optional<coe::CoeFileContents> ReadMifFile(const coe::CoeReadContext& context, const coe::MessageSink& sink) {
  Refusal refusal(context.path);
  MifParser parser(context, refusal);
  // The parser is built first because the tokenizer is constructed with it.
  MifTokenizer tokenizer(parser, refusal);
  StreamFile(context, tokenizer);  // closed before the message is shown
  if (refusal.refused()) {
    if (sink) sink(*refusal.message());
    return std::nullopt;
  }
  return parser.Contents();
}

}  // namespace memformats
