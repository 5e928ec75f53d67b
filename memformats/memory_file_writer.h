// The text of a memory image in one of the three formats.
#pragma once

#include <string>

#include "memformats/file_format.h"
#include "memformats/memory_image.h"

namespace memformats {

std::string MemoryFileText(FileFormat format, const MemoryImage& image);

}  // namespace memformats
