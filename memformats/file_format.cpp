#include "memformats/file_format.h"

#include <algorithm>
#include <filesystem>

#include "coe/coe_image.h"
#include "coe/coe_writer.h"
#include "coevector/vector_claim.h"
#include "coevector/vector_reader.h"
#include "coevector/vector_writer.h"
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
      {"coevector", {".coe"}, "Coefficient Files", "a coefficient file", coevector::ReadVectorFile, coevector::VectorText, {}, coevector::ClaimsFile},
      // clang-format on
  };
  return formats;
}

namespace {

bool Named(const FileFormat& format, const std::string& path) {
  const std::string extension = rules::ascii::UpperCase(std::filesystem::path(path).extension().string());
  return std::any_of(format.extensions.begin(), format.extensions.end(),
                     [&](std::string_view known) { return rules::ascii::UpperCase(std::string(known)) == extension; });
}

}  // namespace

const FileFormat* FormatNamedBy(const std::string& path) {
  for (const FileFormat& format : Formats()) {
    if (format.claims == nullptr && Named(format, path)) return &format;
  }
  return nullptr;
}

const FileFormat* FormatCalled(std::string_view name) {
  for (const FileFormat& format : Formats()) {
    if (format.name == name) return &format;
  }
  return nullptr;
}

const FileFormat& FormatToRead(const std::string& path) {
  for (const FileFormat& format : Formats()) {
    if (format.claims != nullptr && Named(format, path) && format.claims(path)) return format;
  }
  const FileFormat* named = FormatNamedBy(path);
  return named != nullptr ? *named : Formats().front();
}

}  // namespace memformats
