// Reading memory text (.mem, as read by hardware simulators' "read memory in
// hexadecimal" task) into a memory image. See mem_scanner.h for the text.
//
// Such a file keeps no widths, depth or radix: the dialog keeps its own
// address width, data width and depth (the image states none of them and
// holds the dialog's depth), the values are hexadecimal (signed, as in a
// coefficient file without a SIGNED statement), each with the line of its
// word, and the addresses the file does not reach hold 0. An address may be given again (the
// last value counts), but no more than 256 values in all.
#pragma once

#include <optional>

#include "memread/memory_image.h"
#include "memread/message_sink.h"
#include "memread/read_context.h"
#include "memread/read_failure.h"

namespace mem {

// Returns the memory of a file without errors, read with the context's
// depth, after giving its warnings to the sink. A refused file gets a message
// for every problem, in line order, reading going on at the next word (or,
// when the dialog shows no usable depth, one about the whole file), and
// nothing is returned. Throws memread::ReadFailure when the file cannot be
// opened or read.
std::optional<memread::MemoryImage> ReadMemFile(const memread::ReadContext& context, const memread::MessageSink& sink);

}  // namespace mem
