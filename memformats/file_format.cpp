#include "memformats/file_format.h"

#include <algorithm>
#include <filesystem>

#include "coe/coe_image.h"
#include "coe/coe_writer.h"
#include "mem/mem_reader.h"
#include "mem/mem_writer.h"
#include "mif/mif_reader.h"
#include "mif/mif_writer.h"
#include "rules/ascii_text.h"

namespace memformats {

const std::vector<FileFormat>& Formats() {
  static const std::vector<FileFormat> formats = {
      // clang-format off
      {"coe", {".coe"}, "Coefficient Files", "a coefficient file", coe::ReadCoeImage, coe::CoeText, {.name = true, .shape = true, .radix = true}},
      {"mif", {".mif"}, "Memory Initialization Files", "a memory initialization file", mif::ReadMifFile, mif::MifText, {.shape = true, .radix = true}},
      {"mem", {".mem"}, "Memory Text Files", "memory text", mem::ReadMemFile, mem::MemText, {}},
      // clang-format on
  };
  return formats;
}

const FileFormat* FormatNamedBy(const std::string& path) {
  const std::string extension = rules::ascii::UpperCase(std::filesystem::path(path).extension().string());
  for (const FileFormat& format : Formats()) {
    const bool named = std::any_of(format.extensions.begin(), format.extensions.end(), [&](std::string_view known) {
      return rules::ascii::UpperCase(std::string(known)) == extension;
    });
    if (named) return &format;
  }
  return nullptr;
}

const FileFormat& FormatToRead(const std::string& path) {
  const FileFormat* named = FormatNamedBy(path);
  return named != nullptr ? *named : Formats().front();
}

}  // namespace memformats
