// A memory file open for reading, as every reader opens it: only a regular
// file is read, only as far as it reached when it was opened, and it is
// closed on every way out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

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

  // The next bytes of the file, at most kReadBlockSize of them, valid until
  // the next call; empty at the end of the file. Bytes that another process
  // appends after the open are never read, so that a file that keeps growing
  // still ends. Throws ReadFailure when a read fails.
  std::string_view Read();

 private:
  std::unique_ptr<char[]> block_;
  ReadFunction read_;
  int fd_ = -1;
  std::uint64_t unread_ = 0;  // of the size the file had when it was opened
};

}  // namespace memread
