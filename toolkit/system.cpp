#include "toolkit/system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <tuple>

#include "toolkit/temporary_file.h"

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

std::string Failure(const std::string& what, const std::string& path, const std::string& reason) {
  return what + " " + path + ": " + reason;
}

std::string Failure(const std::string& what, const std::string& path, int error) {
  return Failure(what, path, std::strerror(error));
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of(kFolderSeparator);
  if (slash == std::string::npos) return ".";
  if (slash == 0) return std::string(1, kFolderSeparator);
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const auto slash = path.find_last_of(kFolderSeparator);
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A write that takes no byte is tried again a few times, then given up.
std::optional<std::string> WriteAll(int fd, const std::string& bytes, WriteFunction write) {
  constexpr int kZeroWritesAllowed = 5;
  int zeroWrites = 0;
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      return std::strerror(errno);
    }
    if (written == 0) {
      if (++zeroWrites == kZeroWritesAllowed) return "the file system took no byte";
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      continue;
    }
    zeroWrites = 0;
    done += static_cast<std::size_t>(written);
  }
  return std::nullopt;
}

// The folder that receives the file, open for the *at calls, and for the
// flush after the rename where it may be read.
class Folder {
 public:
  explicit Folder(const std::string& path) {
    fd_ = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0 && errno == EACCES) fd_ = ::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  }
  ~Folder() {
    if (fd_ >= 0) ::close(fd_);
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;

  int fd() const { return fd_; }

  // Makes the rename durable. A folder that may not be read, or a file system
  // that cannot flush folders, is left as it is.
  std::optional<int> Flush() const {
    if (::fsync(fd_) == 0 || errno == EBADF || errno == EINVAL) return std::nullopt;
    return errno;
  }

 private:
  int fd_ = -1;
};

// The replacement keeps the old file's permission bits, and its owner and
// group as far as this user may give them; a new file gets what the umask
// leaves of read and write for everyone, as an ordinary new file does.
std::optional<int> TakeOverPermissions(int fd, const std::optional<struct stat>& old) {
  if (old) {
    // Where the owner cannot be given, the group alone; where neither can, the file stays this user's.
    if (::fchown(fd, old->st_uid, old->st_gid) != 0) std::ignore = ::fchown(fd, static_cast<uid_t>(-1), old->st_gid);
    if (::fchmod(fd, old->st_mode & 0777) != 0) return errno;
    return std::nullopt;
  }
  const mode_t mask = ::umask(0);
  ::umask(mask);
  if (::fchmod(fd, 0666 & ~mask) != 0) return errno;
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ReplaceFileAtomically(const std::string& path, const std::string& bytes,
                                                 WriteFunction write) {
  const std::string folderPath = FolderOf(path);
  const std::string name = NameOf(path);
  const Folder folder(folderPath);
  if (folder.fd() < 0) return Failure("cannot create a file in", folderPath, errno);
  RemoveStaleTemporaryFiles(folder.fd(), name);

  std::optional<struct stat> old;
  if (struct stat info{}; ::fstatat(folder.fd(), name.c_str(), &info, 0) == 0 && S_ISREG(info.st_mode)) old = info;

  TemporaryFile file(folder.fd(), folderPath, name);
  if (file.fd() < 0) return Failure("cannot create a file in", folderPath, errno);
  if (const auto error = TakeOverPermissions(file.fd(), old)) {
    return Failure("cannot set the permissions of", path, *error);
  }
  if (const auto reason = WriteAll(file.fd(), bytes, write != nullptr ? write : ::write)) {
    return Failure("cannot write", path, *reason);
  }
  if (::fsync(file.fd()) != 0) return Failure("cannot write", path, errno);
  if (const auto error = file.Name()) return Failure("cannot create a file in", folderPath, *error);
  if (const auto error = file.Close()) return Failure("cannot write", path, *error);
  if (const auto error = file.RenameTo(name)) return Failure("cannot replace", path, *error);
  if (const auto error = folder.Flush()) return Failure("cannot flush the folder of", path, *error);
  return std::nullopt;
}

}  // namespace toolkit
