// Whole files as bytes, for tests that compare what a program wrote.
#pragma once

#include <string>

namespace testsupport {

// The file's bytes; "" when it cannot be read.
std::string ReadFile(const std::string& path);
// Writes the bytes unchanged.
void WriteFile(const std::string& path, const std::string& bytes);

}  // namespace testsupport
