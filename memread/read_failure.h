// A run-time failure while opening or reading a memory file: the platform's
// error number and its description. A path that no longer names a regular
// file (replaced by a named pipe or a device since it was tested) fails with
// EINVAL and kNotARegularFile; a folder with EISDIR.
#pragma once

#include <stdexcept>
#include <string>

namespace memread {

inline constexpr const char* kNotARegularFile = "Not a regular file";

struct ReadFailure : std::runtime_error {
  ReadFailure(int number, const std::string& description) : std::runtime_error(description), errorNumber(number) {}
  int errorNumber;
};

}  // namespace memread
