#include "memformats/file_stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

namespace memformats {

namespace {

constexpr std::size_t kReadBlockSize = 64 * 1024;

coe::CoeReadFailure FailureFromErrno() {
  const int number = errno;
  return coe::CoeReadFailure(number, std::strerror(number));
}

// The open file, closed on every way out. Only a regular file is read: a
// named pipe or a device could wait for a writer or never end.
class InputFile {
 public:
  InputFile(const std::string& path, coe::ReadFunction read) : read_(read) {
    // O_NONBLOCK: opening a named pipe does not wait for a writer.
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0) throw FailureFromErrno();
    struct stat status {};
    std::optional<coe::CoeReadFailure> failure;
    if (::fstat(fd_, &status) != 0) {
      failure = FailureFromErrno();
    } else if (S_ISDIR(status.st_mode)) {
      failure = coe::CoeReadFailure(EISDIR, std::strerror(EISDIR));
    } else if (!S_ISREG(status.st_mode)) {
      failure = coe::CoeReadFailure(EINVAL, coe::kNotARegularFile);
    } else if (::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK) != 0) {
      failure = FailureFromErrno();
    }
    if (failure) {
      ::close(fd_);
      throw *failure;
    }
  }
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  ~InputFile() { ::close(fd_); }

  // The number of bytes read into the buffer; 0 at the end of the file.
  std::size_t Read(std::vector<char>& buffer) {
    for (;;) {
      const ssize_t count = read_(fd_, buffer.data(), buffer.size());
      if (count >= 0) return static_cast<std::size_t>(count);
      if (errno != EINTR) throw FailureFromErrno();
    }
  }

 private:
  int fd_ = -1;
  coe::ReadFunction read_;
};

}  // namespace

void StreamFile(const coe::CoeReadContext& context, CharacterScanner& scanner) {
  InputFile file(context.path, context.read != nullptr ? context.read : ::read);
  std::vector<char> buffer(kReadBlockSize);
  bool afterCarriageReturn = false;  // may be the last byte of the previous block
  for (std::size_t count = file.Read(buffer); count > 0; count = file.Read(buffer)) {
    for (std::size_t i = 0; i < count; ++i) {
      const char c = buffer[i];
      const bool lineFeedOfCrLf = afterCarriageReturn && c == '\n';
      afterCarriageReturn = c == '\r';
      if (lineFeedOfCrLf) continue;
      scanner.Feed(c == '\r' ? '\n' : c);
      if (scanner.Stopped()) return;
    }
  }
  scanner.EndFile();
}

}  // namespace memformats
