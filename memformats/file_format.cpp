#include "memformats/file_format.h"

#include <algorithm>
#include <filesystem>

#include "binimage/bin_reader.h"
#include "binimage/bin_writer.h"
#include "coe/coe_image.h"
#include "coe/coe_writer.h"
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

namespace {

// The format of the formats given that the path's extension names.
const FileFormat* NamedAmong(const std::vector<FileFormat>& formats, const std::string& path) {
  const std::string extension = rules::ascii::UpperCase(std::filesystem::path(path).extension().string());
  for (const FileFormat& format : formats) {
    const bool named = std::any_of(format.extensions.begin(), format.extensions.end(), [&](std::string_view known) {
      return rules::ascii::UpperCase(std::string(known)) == extension;
    });
    if (named) return &format;
  }
  return nullptr;
}

}  // namespace

const std::vector<FileFormat>& AllFormats() {
  static const std::vector<FileFormat> formats = {
      // clang-format off
      {"coe", {".coe"}, "Coefficient Files", "a coefficient file", coe::ReadCoeImage, coe::CoeText, {.name = true, .shape = true, .radix = true}},
      {"mif", {".mif"}, "Memory Initialization Files", "a memory initialization file", mif::ReadMifFile, mif::MifText, {.shape = true, .radix = true}},
      {"mem", {".mem"}, "Memory Text Files", "memory text", mem::ReadMemFile, mem::MemText, {}},
      {"ihex", {".hex", ".ihex"}, "Intel HEX Files", "an Intel HEX file", ihex::ReadIntelHexFile, nullptr, {}, ihex::IntelHexFile},
      {"srec", {".srec", ".s19", ".s28", ".s37"}, "S-Record Files", "S-records", srec::ReadSRecordFile, nullptr, {}, srec::SRecordFile},
      {"bin", {".bin"}, "Raw Binary Images", "a raw binary image", binimage::ReadBinaryFile, nullptr, {}, binimage::BinaryFile},
      // clang-format on
  };
  return formats;
}

const std::vector<FileFormat>& Formats() {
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

const FileFormat* FormatNamedBy(const std::string& path) {
  return NamedAmong(Formats(), path);
}

const FileFormat& FormatToRead(const std::string& path) {
  const FileFormat* named = FormatNamedBy(path);
  return named != nullptr ? *named : Formats().front();
}

const FileFormat* AnyFormatNamedBy(const std::string& path) {
  return NamedAmong(AllFormats(), path);
}

const FileFormat* FormatCalled(std::string_view name) {
  const auto& formats = AllFormats();
  const auto called = std::find_if(formats.begin(), formats.end(), [&](const FileFormat& f) { return f.name == name; });
  return called != formats.end() ? &*called : nullptr;
}

FileBytes WrittenFile(const FileFormat& format, const memread::MemoryImage& image, const memread::ByteLayout& layout) {
  if (IsFirmwareImage(format)) return format.writeImage(image, layout);
  return {.bytes = format.write(image)};
}

}  // namespace memformats
