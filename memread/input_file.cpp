#include "memread/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "memread/read_failure.h"

namespace memread {

namespace {

ReadFailure FailureFromErrno() {
  const int number = errno;
  return ReadFailure(number, std::strerror(number));
}

int OpenRegularFile(const std::string& path) {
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
  return fd;
}

}  // namespace

InputFile::InputFile(const std::string& path, ReadFunction read)
    : fd_(OpenRegularFile(path)), read_(read != nullptr ? read : ::read) {}

InputFile::~InputFile() {
  ::close(fd_);
}

std::size_t InputFile::Read(std::vector<char>& buffer) {
  for (;;) {
    const ssize_t count = read_(fd_, buffer.data(), buffer.size());
    if (count >= 0) return static_cast<std::size_t>(count);
    if (errno != EINTR) throw FailureFromErrno();  // the destructor closes the file
  }
}

}  // namespace memread
