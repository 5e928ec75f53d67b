// Reading a coefficient file in the vector keyword style (see
// vector_scanner.h) into a memory image.
//
// Such a file keeps no widths or depth: like memory text, its values fill the
// dialog's memory in its current shape from address 0, the addresses after
// the last value hold 0, and more values than the depth refuse the file. The
// values are stored in hexadecimal (signed, as in a classic coefficient file
// without a SIGNED statement): decimal ones in two's complement of the dialog's
// data width, so that -2^(w-1) to 2^w-1 fit and anything else is too wide.
#pragma once

#include <optional>

#include "memread/memory_image.h"
#include "memread/message_sink.h"
#include "memread/read_context.h"

namespace coevector {

// Returns the memory of a clean file; a refused file gets one message, about
// the line of its first problem, and nothing is returned. Throws
// memread::ReadFailure when the file cannot be opened or read.
std::optional<memread::MemoryImage> ReadVectorFile(const memread::ReadContext& context,
                                                   const memread::MessageSink& sink);

}  // namespace coevector
