#include "memformats/file_format.h"

#include <algorithm>
#include <filesystem>

#include "rules/ascii_text.h"

namespace memformats {

namespace {

const FormatNames& NamesOf(FileFormat format) {
  const auto& formats = AllFormats();
  return *std::find_if(formats.begin(), formats.end(), [&](const FormatNames& f) { return f.format == format; });
}

}  // namespace

const std::vector<FormatNames>& AllFormats() {
  static const std::vector<FormatNames> formats = {
      {FileFormat::Coefficient, "coe", {".coe"}, false},
      {FileFormat::Mif, "mif", {".mif"}, false},
      {FileFormat::Mem, "mem", {".mem"}, false},
      {FileFormat::IntelHex, "ihex", {".hex", ".ihex"}, true},
      {FileFormat::SRecord, "srec", {".srec", ".s19", ".s28", ".s37"}, true},
      {FileFormat::Binary, "bin", {".bin"}, true},
  };
  return formats;
}

std::optional<FileFormat> AnyFormatNamedBy(const std::string& path) {
  const std::string extension = rules::ascii::UpperCase(std::filesystem::path(path).extension().string());
  for (const FormatNames& format : AllFormats()) {
    for (const std::string& own : format.extensions) {
      if (rules::ascii::UpperCase(own) == extension) return format.format;
    }
  }
  return std::nullopt;
}

std::optional<FileFormat> FormatNamedBy(const std::string& path) {
  const auto format = AnyFormatNamedBy(path);
  if (format && IsFirmwareImage(*format)) return std::nullopt;
  return format;
}

std::optional<FileFormat> FormatCalled(const std::string& name) {
  for (const FormatNames& format : AllFormats()) {
    if (format.name == name) return format.format;
  }
  return std::nullopt;
}

bool IsFirmwareImage(FileFormat format) {
  return NamesOf(format).firmwareImage;
}

}  // namespace memformats
