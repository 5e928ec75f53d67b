// Reading an Intel HEX file: one record a line, ":" then hexadecimal pairs:
// the data length, a 16-bit address, the record type, the data and a
// checksum that makes the bytes sum to 0. Data records (00) give bytes;
// extended segment (02) and extended linear (04) address records set the
// base of the addresses that follow; the start addresses (03, 05) are passed
// over; the end-of-file record (01) ends the file. Blank lines are passed over.
//
// The words of the memory lie at the byte addresses the context's layout
// says, at the dialog's depth and data width (the file carries neither); a
// byte no record gives holds 0.
#pragma once

#include <optional>

#include "memread/memory_image.h"
#include "memread/message_sink.h"
#include "memread/read_context.h"

namespace ihex {

// Returns the words of a clean file. A refused file gets exactly one message,
// about the line of its first problem (a record of the wrong length, type or
// checksum, a byte outside the words, a record after the end-of-file record),
// or about the whole file (no end-of-file record, no usable depth or data
// width in the dialog), and nothing is returned. Throws memread::ReadFailure
// when the file cannot be opened or read.
std::optional<memread::MemoryImage> ReadIntelHexFile(const memread::ReadContext& context,
                                                     const memread::MessageSink& sink);

}  // namespace ihex
