#include "memread/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <tuple>
#include <utility>

#include "memread/read_failure.h"

namespace memread {

namespace {

ReadFailure FailureFromErrno() {
  const int number = errno;
  return ReadFailure(number, std::strerror(number));
}

// The open file and its size at that moment.
std::pair<int, std::uint64_t> OpenRegularFile(const std::string& path) {
  // O_NONBLOCK: opening a named pipe does not wait for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) throw FailureFromErrno();
  struct stat status {};
  std::optional<ReadFailure> failure;
  if (::fstat(fd, &status) != 0) {
    failure = FailureFromErrno();
  } else if (S_ISDIR(status.st_mode)) {
    failure = ReadFailure(EISDIR, std::strerror(EISDIR));
  } else if (!S_ISREG(status.st_mode)) {
    failure = ReadFailure(EINVAL, kNotARegularFile);
  } else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    failure = FailureFromErrno();
  }
  if (failure) {
    ::close(fd);
    throw *failure;
  }
  // Read from start to end once: the kernel may read ahead further. Only a hint, so its result does not matter.
  static_cast<void>(::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL));
  return {fd, static_cast<std::uint64_t>(status.st_size)};
}

}  // namespace

// The block is not zero-filled: every byte handed out has been read into it first.
InputFile::InputFile(const std::string& path, ReadFunction read)
    : block_(std::make_unique_for_overwrite<char[]>(kReadBlockSize)), read_(read != nullptr ? read : ::read) {
  std::tie(fd_, unread_) = OpenRegularFile(path);
}

InputFile::~InputFile() {
  ::close(fd_);
}

std::string_view InputFile::Read() {
  while (unread_ > 0) {
    const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(unread_, kReadBlockSize));
    const ssize_t count = read_(fd_, block_.get(), wanted);
    if (count >= 0) {
      // A file cut short since the open ends where it now ends.
      unread_ = count == 0 ? 0 : unread_ - static_cast<std::uint64_t>(count);
      return {block_.get(), static_cast<std::size_t>(count)};
    }
    if (errno != EINTR) throw FailureFromErrno();  // the destructor closes the file
  }
  return {};
}

}  // namespace memread
