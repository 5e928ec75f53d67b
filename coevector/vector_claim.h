// Which coefficient files are in the vector keyword style: those whose first
// statement, after blank lines and lines of a ";" comment, begins with the
// keyword memory_initialization_radix or memory_initialization_vector, in any
// letter case. Every other coefficient file is the classic reader's.
#pragma once

#include <string>

namespace coevector {

// True when the file at the path is in the vector style. Reads no further
// than its first statement's keyword; a file that cannot be read is not.
bool ClaimsFile(const std::string& path);

}  // namespace coevector
