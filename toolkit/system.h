// The operating-system side of the platform seam, shared by every front end.
// The platform-specific bits (the folder separator, how the command line is
// handed over) live here and nowhere else.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace toolkit {

// The separator between the host's folder text and "coreargs.dat".
inline constexpr char kFolderSeparator = '/';

// The command-line text after the program name: the arguments joined by
// single blanks, exactly as they came.
std::string JoinCommandLine(int argc, const char* const* argv, int first = 1);

bool IsExistingRegularFile(const std::string& path);

// Writes bytes to a temporary file in the same folder, flushes it to disk,
// renames it over path and flushes the folder, so that the rename survives a
// power loss. The new file keeps the old one's permission bits (and owner and
// group as far as this user may give them). On failure nothing is left
// behind, the old file is untouched (unless only the folder's flush failed),
// and the result describes what went wrong; a write that takes no byte fails
// after a few tries. Temporary files of killed runs that replaced the same
// file are removed first. Tests pass their own write to simulate a full disk.
using WriteFunction = ssize_t (*)(int fd, const void* data, size_t size);
std::optional<std::string> ReplaceFileAtomically(const std::string& path, const std::string& bytes,
                                                 WriteFunction write = nullptr);

}  // namespace toolkit
