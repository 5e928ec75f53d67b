/*
 * Writes a memory image in a chosen format. Text formats come straight from their writers, while
 * firmware images first lay the words out as bytes and then encode those bytes as Intel hex,
 * S-records or raw binary.
 */
#include "memformats/memory_file_writer.h"

#include "binimage/bin_writer.h"
#include "coe/coe_writer.h"
#include "firmware/image_bytes.h"
#include "ihex/ihex_writer.h"
#include "mem/mem_writer.h"
#include "mif/mif_writer.h"
#include "srec/srec_writer.h"

namespace memformats {

std::string MemoryFileText(FileFormat format, const memread::MemoryImage& image) {
  switch (format) {
    case FileFormat::Mif:
      return mif::MifText(image);
    case FileFormat::Mem:
      return mem::MemText(image);
    default:
      break;
  }
  return coe::CoeText(image);
}

FileBytes MemoryFileBytes(FileFormat format, const memread::MemoryImage& image, const memread::ByteLayout& layout) {
  // The layout plays no part in a text format.
  if (!IsFirmwareImage(format)) return {.bytes = MemoryFileText(format, image)};
  const auto bytes = firmware::BytesOfImage(image, layout);
  // A layout the image cannot take yields only the problem, with no bytes.
  if (const auto* problem = std::get_if<std::string>(&bytes)) return {.problem = *problem};
  const auto& words = std::get<firmware::ImageBytes>(bytes);
  switch (format) {
    case FileFormat::IntelHex:
      return {.bytes = ihex::IntelHexText(words)};
    case FileFormat::SRecord:
      return {.bytes = srec::SRecordText(words)};
    default:
      break;
  }
  // Any other firmware image is written as raw binary.
  return {.bytes = binimage::BinaryText(words)};
}

}  // namespace memformats
