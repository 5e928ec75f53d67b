// What the three commands say about a file read through the dialog.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "memfile/dialog_reading.h"
#include "memread/memory_image.h"
#include "toolkit/snapshot.h"

namespace memfile {

// "hexadecimal", "signed decimal" or "unsigned decimal".
std::string RadixWord(const memorymodel::MemoryDialogState& state);

// The addresses within the depth whose values the width check marked too wide.
std::vector<int> TooWideAddresses(const memorymodel::MemoryDialogState& state);

// "FILE:LINE: message" for each message (a warning "FILE:LINE: warning:
// message"), its line feeds written "; " and its other control characters
// escaped; a message about no line is "FILE: message".
void PrintMessages(std::ostream& out, const std::vector<toolkit::FileMessage>& messages);

// An address as show and diff list it: "0x" and at least two hexadecimal digits.
std::string HexAddress(int address);

// "DEPTH words of WIDTH bits, RADIX".
std::string Shape(const memorymodel::MemoryDialogState& state);

// What check --json and show --json say of a file: its messages and, when it
// loaded, its name, widths, depth, radix, values and too-wide addresses.
toolkit::SnapshotValue FileJson(const std::string& path, const FileReading& reading);

// The dialog's contents apart from any file format.
memread::MemoryImage ImageOf(const memorymodel::MemoryDialogState& state);

}  // namespace memfile
