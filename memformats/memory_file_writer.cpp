#include "memformats/memory_file_writer.h"

#include "memformats/coe_writer.h"
#include "memformats/mem_writer.h"
#include "memformats/mif_writer.h"

namespace memformats {

std::string MemoryFileText(FileFormat format, const MemoryImage& image) {
  switch (format) {
    case FileFormat::Mif:
      return MifText(image);
    case FileFormat::Mem:
      return MemText(image);
    case FileFormat::Coefficient:
      break;
  }
  return CoeText(image);
}

}  // namespace memformats
