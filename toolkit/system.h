// The operating-system side of the platform seam, shared by every front end.
// The platform-specific bits (the folder separator, how the command line is
// handed over) live here and nowhere else.
#pragma once

#include <optional>
#include <string>

namespace toolkit {

// The separator between the host's folder text and "coreargs.dat".
inline constexpr char kFolderSeparator = '/';

// The command-line text after the program name: the arguments joined by
// single blanks, exactly as they came.
std::string JoinCommandLine(int argc, const char* const* argv, int first = 1);

bool IsExistingRegularFile(const std::string& path);

// Writes bytes to a temporary file in the same folder, flushes it to disk and
// renames it over path. On failure nothing is left behind and the result
// describes what went wrong.
std::optional<std::string> ReplaceFileAtomically(const std::string& path, const std::string& bytes);

}  // namespace toolkit
