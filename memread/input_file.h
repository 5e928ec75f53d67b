// A memory file open for reading, as every reader opens it: only a regular
// file is read, and it is closed on every way out.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "memread/read_context.h"
#include "memread/read_failure.h"

namespace memread {

// The readers read in blocks of this size, so that their memory does not grow with the file.
inline constexpr std::size_t kReadBlockSize = 64 * 1024;

class InputFile {
 public:
  // Opens the file at path. The caller tested the path, but it may have been
  // replaced since by a folder, a named pipe or a device, whose open could
  // wait for a writer or whose bytes might never end: those fail as
  // ReadFailure describes. read: nullptr for POSIX read.
  InputFile(const std::string& path, ReadFunction read);
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  ~InputFile();

  // The number of bytes read into the buffer; 0 at the end of the file.
  // Throws ReadFailure when a read fails.
  std::size_t Read(std::vector<char>& buffer);

 private:
  int fd_;
  ReadFunction read_;
};

}  // namespace memread
