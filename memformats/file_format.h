// The three memory-file formats, told apart by the file name's extension.
#pragma once

#include <optional>
#include <string>

namespace memformats {

enum class FileFormat { Coefficient, Mif, Mem };

// .coe, .mif or .mem, in any letter case; none for any other extension or none.
std::optional<FileFormat> FormatNamedBy(const std::string& path);

}  // namespace memformats
