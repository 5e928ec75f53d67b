#include "memformats/file_format.h"

#include <filesystem>

#include "rules/ascii_text.h"

namespace memformats {

namespace {

struct NamedFormat {
  const char* extension;
  FileFormat format;
};

constexpr NamedFormat kNamedFormats[] = {
    {"coe", FileFormat::Coefficient},
    {"mif", FileFormat::Mif},
    {"mem", FileFormat::Mem},
};

}  // namespace

std::optional<FileFormat> FormatNamedBy(const std::string& path) {
  const std::string extension = rules::ascii::UpperCase(std::filesystem::path(path).extension().string());
  for (const NamedFormat& named : kNamedFormats) {
    if (extension == "." + rules::ascii::UpperCase(named.extension)) return named.format;
  }
  return std::nullopt;
}

std::vector<std::string> FormatExtensions() {
  std::vector<std::string> extensions;
  for (const NamedFormat& named : kNamedFormats) extensions.push_back(named.extension);
  return extensions;
}

}  // namespace memformats
