#include "memformats/file_format.h"

#include <filesystem>

#include "rules/ascii_text.h"

namespace memformats {

std::optional<FileFormat> FormatNamedBy(const std::string& path) {
  const std::string extension = rules::ascii::UpperCase(std::filesystem::path(path).extension().string());
  if (extension == ".COE") return FileFormat::Coefficient;
  if (extension == ".MIF") return FileFormat::Mif;
  if (extension == ".MEM") return FileFormat::Mem;
  return std::nullopt;
}

}  // namespace memformats
