// Reading a raw binary image: bytes without addresses or records, the file's
// first byte at address 0, so that word 0 lies at the context layout's
// offset. The words take the dialog's depth and data width (the file carries
// neither). A file has no holes, so a byte of 0 outside the words is taken
// for one: the zeros before the offset and after the last word are passed
// over.
#pragma once

#include <optional>

#include "memread/memory_image.h"
#include "memread/message_sink.h"
#include "memread/read_context.h"

namespace binimage {

// Returns the words of a clean file. A refused file gets exactly one message
// about the whole file: the first byte other than 0 before the offset or
// past the last word, named by its address, or a dialog without a usable
// depth or data width; nothing is returned. Throws memread::ReadFailure when
// the file cannot be opened or read.
std::optional<memread::MemoryImage> ReadBinaryFile(const memread::ReadContext& context,
                                                   const memread::MessageSink& sink);

}  // namespace binimage
