// Reading a memory initialization file (.mif) into a memory image.
//
// The file: header statements "WIDTH = n;", "DEPTH = n;", "ADDRESS_RADIX = r;"
// and "DATA_RADIX = r;" (r one of BIN, OCT, DEC, HEX, UNS; a radix not stated
// is HEX), then "CONTENT BEGIN", entries, and "END;". Entries: "a : v;",
// "a : v1 v2 v3;" (consecutive addresses), "[a..b] : v;" and
// "[a..b] : v1 v2;" (the values repeated over the range). Comments: "--" to
// the end of the line, and "%" to the next "%". Keywords and radix names in
// any letter case; blanks and line ends anywhere between tokens.
//
// Into the image: WIDTH is the data width and DEPTH the depth, each as its
// decimal number. The depth must be an entry of a depth list; it selects the
// smallest address width whose list holds it (stated with the DEPTH line).
// Each value has the line of its entry. DEC values are signed decimal, UNS unsigned
// decimal, HEX hexadecimal; BIN and OCT values become hexadecimal; hexadecimal
// values are signed, as in a coefficient file without a SIGNED statement. A
// DEC value from 2^(w-1) to 2^w-1 (w the width) is the signed value of the
// same bits: 301 of 9 bits is -211.
// Addresses the file does not give hold 0. A header statement given twice
// counts with its last value, as in a coefficient file. An entry that gives an
// address again overrides the earlier value, with a warning for each run of
// addresses it overrides.
//
// A file without CONTENT whose every line is one word of 0/1 digits, all of
// one length, is one binary word per line from address 0: the word length is
// the width, and the number of words the depth when it is an entry of a depth
// list (else the dialog's depth holds them). Any other file without CONTENT
// gets one message: its first problem, or, for an unknown keyword,
// "no "CONTENT BEGIN": not a memory initialization file".
#pragma once

#include <optional>

#include "memread/memory_image.h"
#include "memread/message_sink.h"
#include "memread/read_context.h"
#include "memread/read_failure.h"

namespace mif {

// Returns the memory of a file without errors, after giving its warnings to
// the sink. A refused file gets a message for every problem, in line order;
// reading goes on after each at the next value or past the next ";". Nothing
// is returned for it.
// Throws memread::ReadFailure when the file cannot be opened or read.
std::optional<memread::MemoryImage> ReadMifFile(const memread::ReadContext& context, const memread::MessageSink& sink);

}  // namespace mif
