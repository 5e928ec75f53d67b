#include "memformats/memory_file_writer.h"

#include "coe/coe_writer.h"
#include "mem/mem_writer.h"
#include "mif/mif_writer.h"

namespace memformats {

std::string MemoryFileText(FileFormat format, const memread::MemoryImage& image) {
  switch (format) {
    case FileFormat::Mif:
      return mif::MifText(image);
    case FileFormat::Mem:
      return mem::MemText(image);
    case FileFormat::Coefficient:
      break;
  }
  return coe::CoeText(image);
}

}  // namespace memformats
