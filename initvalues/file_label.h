// The file label LblFilename shows at most 35 characters of a path.
#pragma once

#include <string>

namespace initvalues {

// A caption of more than 35 characters becomes its first 20 characters, "..."
// and its last 15. Characters are counted as UTF-8 characters when the text is
// well-formed UTF-8 (so no character is cut in two), else as bytes.
std::string ShortenedForLabel(const std::string& caption);

}  // namespace initvalues
