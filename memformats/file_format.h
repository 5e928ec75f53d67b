// The three memory-file formats, told apart by the file name's extension.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace memformats {

enum class FileFormat { Coefficient, Mif, Mem };

// .coe, .mif or .mem, in any letter case; none for any other extension or none.
std::optional<FileFormat> FormatNamedBy(const std::string& path);

// The extensions that name a format, in lower case and without the dot.
std::vector<std::string> FormatExtensions();

}  // namespace memformats
