// The file label LblFilename shows at most 35 characters of a path, the whole
// of it in its tooltip; the caption beside it, LabelCoeFile, names the format.
#pragma once

#include <string>

#include "toolkit/controls.h"

namespace initvalues {

// A caption of more than 35 characters becomes its first 20 characters, "..."
// and its last 15. Characters are counted as UTF-8 characters when the text is
// well-formed UTF-8 (so no character is cut in two), else as bytes.
std::string ShortenedForLabel(const std::string& caption);

// Shows the caption in the label, shortened; the tooltip holds the whole
// caption when it was shortened, else nothing.
void ShowInFileLabel(toolkit::Control& label, const std::string& caption);

// The caption that names the format of the file loaded from path: its
// extension and " file" (".mif file"), ".coe file" for a file read as a
// coefficient file whatever its name.
std::string FormatCaption(const std::string& path);

}  // namespace initvalues
