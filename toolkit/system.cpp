#include "toolkit/system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace toolkit {

std::string JoinCommandLine(int argc, const char* const* argv, int first) {
  std::string text;
  for (int i = first; i < argc; ++i) {
    if (i > first) text += ' ';
    text += argv[i];
  }
  return text;
}

bool IsExistingRegularFile(const std::string& path) {
  struct stat info {};
  return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

namespace {

std::string Failure(const std::string& what, const std::string& path, int error) {
  return what + " " + path + ": " + std::strerror(error);
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of(kFolderSeparator);
  if (slash == std::string::npos) return ".";
  if (slash == 0) return std::string(1, kFolderSeparator);
  return path.substr(0, slash);
}

bool WriteAll(int fd, const std::string& bytes, WriteFunction write) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace

std::optional<std::string> ReplaceFileAtomically(const std::string& path, const std::string& bytes,
                                                 WriteFunction write) {
  std::string temporary = FolderOf(path) + kFolderSeparator + ".coreargs.dat.XXXXXX";
  std::vector<char> name(temporary.begin(), temporary.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return Failure("cannot create a file in", FolderOf(path), errno);
  temporary.assign(name.data());

  const auto abandon = [&](const std::string& what, int error) {
    ::close(fd);
    ::unlink(temporary.c_str());
    return Failure(what, path, error);
  };
  // mkstemp creates the file readable by its owner only; the hand-off file is
  // an ordinary file that the host (perhaps another user) reads.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  if (::fchmod(fd, 0666 & ~mask) != 0) return abandon("cannot set the permissions of", errno);
  if (!WriteAll(fd, bytes, write != nullptr ? write : ::write)) return abandon("cannot write", errno);
  if (::fsync(fd) != 0) return abandon("cannot write", errno);
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    return Failure("cannot write", path, error);
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    return Failure("cannot replace", path, error);
  }
  return std::nullopt;
}

}  // namespace toolkit
