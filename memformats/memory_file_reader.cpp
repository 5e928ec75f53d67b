/*
 * Reads a memory file with the reader that its format picks, chosen either by the path's extension
 * or by a format given outright, with the coefficient-file reader for everything else.
 */
#include "memformats/memory_file_reader.h"

#include "binimage/bin_reader.h"
#include "ihex/ihex_reader.h"
#include "mem/mem_reader.h"
#include "mif/mif_reader.h"
#include "srec/srec_reader.h"

namespace memformats {

std::optional<coe::CoeFileContents> ReadMemoryFile(const memread::ReadContext& context,
                                                   const memread::MessageSink& sink) {
  // A path whose extension names no format is read as a coefficient file.
  return ReadMemoryFileAs(FormatNamedBy(context.path).value_or(FileFormat::Coefficient), context, sink);
}

std::optional<coe::CoeFileContents> ReadMemoryFileAs(FileFormat format, const memread::ReadContext& context,
                                                     const memread::MessageSink& sink) {
  switch (format) {
    case FileFormat::Mif:
      return mif::ReadMifFile(context, sink);
    case FileFormat::Mem:
      return mem::ReadMemFile(context, sink);
    case FileFormat::IntelHex:
      return ihex::ReadIntelHexFile(context, sink);
    case FileFormat::SRecord:
      return srec::ReadSRecordFile(context, sink);
    case FileFormat::Binary:
      return binimage::ReadBinaryFile(context, sink);
    // The coefficient case breaks out of the switch, so the one call after it also serves any
    // value not listed.
    case FileFormat::Coefficient:
      break;
  }
  return coe::ReadCoeFile(context, sink);
}

}  // namespace memformats
