#include "memformats/memory_file_reader.h"

#include "mem/mem_reader.h"
#include "memformats/file_format.h"
#include "mif/mif_reader.h"

namespace memformats {

std::optional<coe::CoeFileContents> ReadMemoryFile(const memread::ReadContext& context,
                                                   const memread::MessageSink& sink) {
  switch (FormatNamedBy(context.path).value_or(FileFormat::Coefficient)) {
    case FileFormat::Mif:
      return mif::ReadMifFile(context, sink);
    case FileFormat::Mem:
      return mem::ReadMemFile(context, sink);
    case FileFormat::Coefficient:
      break;
  }
  return coe::ReadCoeFile(context, sink);
}

}  // namespace memformats
