/*
 * Keeps the table of memory file formats and finds a format by path, by name or by claim.
 * AllFormats holds every format in a fixed order, and Formats keeps copies of the ones with no
 * writeImage function. Extension lookups ignore case and skip formats that have a claims function:
 * such a format is chosen only when claims(path) accepts the file. When nothing matches, the first
 * entry, "coe", is used.
 */
#include "memformats/file_format.h"

#include <algorithm>
#include <filesystem>

#include "binimage/bin_reader.h"
#include "binimage/bin_writer.h"
#include "coe/coe_image.h"
#include "coe/coe_writer.h"
#include "coevector/vector_claim.h"
#include "coevector/vector_reader.h"
#include "coevector/vector_writer.h"
#include "ihex/ihex_reader.h"
#include "ihex/ihex_writer.h"
#include "mem/mem_reader.h"
#include "mem/mem_writer.h"
#include "mif/mif_reader.h"
#include "mif/mif_writer.h"
#include "rules/ascii_text.h"
#include "srec/srec_reader.h"
#include "srec/srec_writer.h"

namespace memformats {

const std::vector<FileFormat>& AllFormats() {
  // Order matters: the first entry is the fallback and the first match wins; "coe" and "coevector"
  // share ".coe", but only "coevector" has a claim, so it is chosen only when it accepts the file.
  static const std::vector<FileFormat> formats = {
      // clang-format off
      {"coe", {".coe"}, "Coefficient Files", "a coefficient file", coe::ReadCoeImage, coe::CoeText, {.name = true, .shape = true, .radix = true}},
      {"mif", {".mif"}, "Memory Initialization Files", "a memory initialization file", mif::ReadMifFile, mif::MifText, {.shape = true, .radix = true}},
      {"mem", {".mem"}, "Memory Text Files", "memory text", mem::ReadMemFile, mem::MemText, {}},
      {"coevector", {".coe"}, "Coefficient Files", "a coefficient file", coevector::ReadVectorFile, coevector::VectorText, {}, coevector::ClaimsFile},
      {"ihex", {".hex", ".ihex"}, "Intel HEX Files", "an Intel HEX file", ihex::ReadIntelHexFile, nullptr, {}, nullptr, ihex::IntelHexFile},
      {"srec", {".srec", ".s19", ".s28", ".s37"}, "S-Record Files", "S-records", srec::ReadSRecordFile, nullptr, {}, nullptr, srec::SRecordFile},
      {"bin", {".bin"}, "Raw Binary Images", "a raw binary image", binimage::ReadBinaryFile, nullptr, {}, nullptr, binimage::BinaryFile},
      // clang-format on
  };
  return formats;
}

const std::vector<FileFormat>& Formats() {
  // Built once, from copies, so a pointer into this vector never equals a pointer to the same
  // format in AllFormats.
  static const std::vector<FileFormat> formats = [] {
    std::vector<FileFormat> read;
    for (const FileFormat& format : AllFormats()) {
      if (!IsFirmwareImage(format)) read.push_back(format);
    }
    return read;
  }();
  return formats;
}

bool IsFirmwareImage(const FileFormat& format) {
  return format.writeImage != nullptr;
}

namespace {

bool HasExtension(const FileFormat& format, const std::string& extension) {
  // Both sides are uppercased, so ".COE" matches ".coe"; a path with no extension gives "", which
  // matches no listed extension.
  const std::string upper = rules::ascii::UpperCase(extension);
  return std::any_of(format.extensions.begin(), format.extensions.end(),
                     [&](std::string_view known) { return rules::ascii::UpperCase(std::string(known)) == upper; });
}

bool Named(const FileFormat& format, const std::string& path) {
  return HasExtension(format, std::filesystem::path(path).extension().string());
}

// The format without a claim among the formats that the path's extension names.
const FileFormat* NamedAmong(const std::vector<FileFormat>& formats, const std::string& path) {
  for (const FileFormat& format : formats) {
    // Claiming formats are left out here, since they win only by accepting the file's contents.
    if (format.claims == nullptr && Named(format, path)) return &format;
  }
  return nullptr;
}

}  // namespace

const FileFormat* FormatNamedBy(const std::string& path) {
  return NamedAmong(Formats(), path);
}

const FileFormat* AnyFormatNamedBy(const std::string& path) {
  return NamedAmong(AllFormats(), path);
}

const FileFormat* FormatCalled(std::string_view name) {
  for (const FileFormat& format : AllFormats()) {
    if (format.name == name) return &format;
  }
  return nullptr;
}

const FileFormat& FormatToRead(const std::string& path) {
  for (const FileFormat& format : Formats()) {
    // Claims are tried only for a file carrying that format's extension: a ".coe" file that
    // coevector accepts reads as coevector, any other as coe.
    if (format.claims != nullptr && Named(format, path) && format.claims(path)) return format;
  }
  const FileFormat* named = FormatNamedBy(path);
  // An unknown extension reads as the first format.
  return named != nullptr ? *named : Formats().front();
}

const FileFormat& AnyFormatToRead(const std::string& path, const FileFormat* format) {
  // A format given by the caller is used ahead of the path's extension.
  const FileFormat* named = format != nullptr ? format : AnyFormatNamedBy(path);
  if (named == nullptr) return AllFormats().front();
  if (named->claims != nullptr) return *named;
  // The claim check runs against the named format's first extension, so even an explicitly chosen
  // "coe" can read as "coevector" when that format accepts the file.
  for (const FileFormat& claimer : AllFormats()) {
    if (claimer.claims != nullptr && HasExtension(claimer, std::string(named->extensions.front())) &&
        claimer.claims(path)) {
      return claimer;
    }
  }
  return *named;
}

FileBytes WrittenFile(const FileFormat& format, const memread::MemoryImage& image, const memread::ByteLayout& layout) {
  // Firmware images are written with the byte layout; the other formats write the image alone, and
  // the layout is unused.
  if (IsFirmwareImage(format)) return format.writeImage(image, layout);
  return {.bytes = format.write(image)};
}

}  // namespace memformats
