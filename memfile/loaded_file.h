// What the three commands say about a file read through the dialog.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "memfile/dialog_reading.h"
#include "memread/memory_image.h"

namespace memfile {

// "hexadecimal", "signed decimal" or "unsigned decimal".
std::string RadixWord(const memorymodel::MemoryDialogState& state);

// The addresses within the depth whose values the width check marked too wide.
std::vector<int> TooWideAddresses(const memorymodel::MemoryDialogState& state);

// "FILE:LINE: message" for each message (a warning "FILE:LINE: warning:
// message"), its line feeds written "; " and its other control characters
// escaped; a message about no line is "FILE: message".
void PrintMessages(std::ostream& out, const std::vector<toolkit::FileMessage>& messages);

// "DEPTH words of WIDTH bits, RADIX".
std::string Shape(const memorymodel::MemoryDialogState& state);

// The dialog's contents apart from any file format.
memread::MemoryImage ImageOf(const memorymodel::MemoryDialogState& state);

}  // namespace memfile
