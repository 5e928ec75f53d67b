// The texts that name the formats to users, derived from the table: the file
// dialog's filters and the help texts' phrases.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "memformats/file_format.h"
#include "toolkit/platform.h"

namespace memformats {

// "Coefficient Files (*.coe)" and its pattern "*.coe", one filter for each
// format in the table's order.
std::vector<toolkit::FileFilter> FileFilters();

// One filter for the files of every format: "Memory Files (*.coe *.mif *.mem)".
toolkit::FileFilter MemoryFilesFilter();

// The extensions of the formats without their dots, each once, in the
// table's order: "coe", "mif", "mem" for the formats the dialogs read.
std::vector<std::string> ExtensionsWithoutDots(const std::vector<FileFormat>& formats = Formats());

// The extensions of the formats that pass `which` (every format when none is
// given): ".coe, .mif or .mem".
std::string ExtensionList(bool (*which)(const FileFormat&) = nullptr);

// How a file is read by its name: "a .mif file as a memory initialization
// file, a .mem file as memory text (either extension in any letter case),
// ANY-OTHER as a coefficient file", ANY-OTHER being for instance "any other".
std::string ReadingByExtension(std::string_view anyOther);

}  // namespace memformats
