// Reading an S-record file: one record a line, "S", the type digit, then
// hexadecimal pairs: the count of the bytes that follow, the address (2, 3 or
// 4 bytes by type), the data and a checksum that makes the bytes from the
// count on sum to FF. S1, S2 and S3 records give bytes; an S0 header is
// passed over; S5 and S6 count the data records before them; an S7, S8 or S9
// termination record, when there is one, ends the file. Blank lines are
// passed over.
//
// The words of the memory lie at the byte addresses the context's layout
// says, at the dialog's depth and data width (the file carries neither); a
// byte no record gives holds 0.
#pragma once

#include <optional>

#include "memread/memory_image.h"
#include "memread/message_sink.h"
#include "memread/read_context.h"

namespace srec {

// Returns the words of a clean file. A refused file gets exactly one message,
// about the line of its first problem (a record of the wrong count, type or
// checksum, a byte outside the words, a count record that does not match, a
// record after the termination record), or about the whole file (no usable
// depth or data width in the dialog), and nothing is returned. Throws memread::ReadFailure when the file cannot be
// opened or read.
std::optional<memread::MemoryImage> ReadSRecordFile(const memread::ReadContext& context,
                                                    const memread::MessageSink& sink);

}  // namespace srec
