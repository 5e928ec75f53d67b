// The text of a memory image in one of the three formats.
#pragma once

#include <string>

#include "memformats/file_format.h"
#include "memread/memory_image.h"

namespace memformats {

std::string MemoryFileText(FileFormat format, const memread::MemoryImage& image);

}  // namespace memformats
