#include "memformats/memory_file_reader.h"

#include "memformats/file_format.h"
#include "memformats/mem_reader.h"
#include "memformats/mif_reader.h"

namespace memformats {

std::optional<coe::CoeFileContents> ReadMemoryFile(const coe::CoeReadContext& context, const coe::MessageSink& sink) {
  switch (FormatNamedBy(context.path).value_or(FileFormat::Coefficient)) {
    case FileFormat::Mif:
      return ReadMifFile(context, sink);
    case FileFormat::Mem:
      return ReadMemFile(context, sink);
    case FileFormat::Coefficient:
      break;
  }
  return coe::ReadCoeFile(context, sink);
}

}  // namespace memformats
