/*
 * Reads the file block by block, numbering bytes from address 0, and hands each byte worth placing
 * to a word filler built from the context's layout. One Refusal is shared by the layout lookup and
 * the filler: both loops stop as soon as it refuses, and only its first error is reported.
 */
#include "binimage/bin_reader.h"

#include <string_view>

#include "firmware/word_filler.h"
#include "memread/input_file.h"
#include "memread/refusal.h"

namespace binimage {

std::optional<memread::MemoryImage> ReadBinaryFile(const memread::ReadContext& context,
                                                   const memread::MessageSink& sink) {
  memread::Refusal refusal(context.path);
  if (const auto layout = firmware::LayoutOf(context, refusal)) {
    firmware::WordFiller filler(*layout, refusal);
    memread::InputFile file(context.path, context.read);
    std::uint64_t address = 0;
    for (std::string_view block = file.Read(); !block.empty() && !refusal.refused(); block = file.Read()) {
      for (std::size_t i = 0; i < block.size() && !refusal.refused(); ++i, ++address) {
        const auto byte = static_cast<std::uint8_t>(block[i]);
        // A 0 outside the words is a hole and is passed over, so only nonzero bytes there reach
        // the filler and draw the refusal.
        if (byte != 0 || layout->Holds(address)) filler.Place(address, byte, 0);
      }
    }
    if (!refusal.refused()) return filler.Image();
  }
  // This reader stops at its first problem.
  refusal.KeepFirstError(nullptr);
  refusal.Report(sink);
  return std::nullopt;
}

}  // namespace binimage
