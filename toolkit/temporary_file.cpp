/*
 * Makes the file that holds a replacement's content and removes the leftovers of ended processes.
 * The constructor opens an unnamed O_TMPFILE file, or a named file from mkostemp where that is
 * unsupported. Name links the unnamed file into the folder, then Close and RenameTo follow. The
 * destructor unlinks whatever temporary name remains. OwnerOf reads the process back out of a
 * temporary name.
 */
#include "toolkit/temporary_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

#include "toolkit/system.h"

namespace toolkit {

namespace {

constexpr std::size_t kSuffixLength = 6;

// A long NAME is cut short so that the whole stays within a name's limit.
std::string TemporaryPrefix(const std::string& name) {
  constexpr std::size_t kLongestKept = 200;
  return "." + name.substr(0, kLongestKept) + ".";
}

// The process a temporary name of `name` says it belongs to; 0 when the
// entry is not such a name.
pid_t OwnerOf(const std::string& entry, const std::string& name) {
  const std::string prefix = TemporaryPrefix(name);
  // The least size allows one PID digit, the dot and six suffix characters: for name "a", the
  // entry ".a.42.Ab3xYz" yields "42".
  if (!entry.starts_with(prefix) || entry.size() < prefix.size() + 2 + kSuffixLength) return 0;
  const std::string pid = entry.substr(prefix.size(), entry.size() - prefix.size() - kSuffixLength - 1);
  // At most nine digits, so the value fits a 32-bit pid_t.
  if (entry[entry.size() - kSuffixLength - 1] != '.' || pid.empty() || pid.size() > 9 ||
      !std::all_of(pid.begin(), pid.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return 0;
  }
  return static_cast<pid_t>(std::stol(pid));
}

}  // namespace

TemporaryFile::TemporaryFile(int folder, const std::string& folderPath, const std::string& name)
    : folder_(folder), name_(name) {
  fd_ = ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  // Without O_TMPFILE (an older kernel, or a file system that lacks it) the
  // file is named from the start.
  if (fd_ >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) return;
  const std::string pattern = folderPath + kFolderSeparator + Prefix() + std::string(kSuffixLength, 'X');
  std::vector<char> path(pattern.begin(), pattern.end());
  path.push_back('\0');
  fd_ = ::mkostemp(path.data(), O_CLOEXEC);
  const std::string created(path.data());
  // mkostemp fills the Xs in place; the kept name drops the folder path, for use with the *at
  // calls on folder_.
  if (fd_ >= 0) temporaryName_ = created.substr(created.size() - Prefix().size() - kSuffixLength);
}

TemporaryFile::~TemporaryFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!temporaryName_.empty()) ::unlinkat(folder_, temporaryName_.c_str(), 0);
}

std::optional<int> TemporaryFile::Name() {
  if (!temporaryName_.empty()) return std::nullopt;
  static unsigned counter = 0;
  const std::string self = "/proc/self/fd/" + std::to_string(fd_);
  for (int attempt = 0; attempt < 100; ++attempt) {
    // Adding 1000000 and dropping the first digit pads the counter to six digits: 42 gives
    // "000042".
    const std::string suffix = std::to_string(1000000 + counter++ % 1000000).substr(1);
    const std::string candidate = Prefix() + suffix;
    if (::linkat(AT_FDCWD, self.c_str(), folder_, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      temporaryName_ = candidate;
      return std::nullopt;
    }
    // EEXIST only means the candidate is taken, so the next one is tried; any other error stops at
    // once.
    if (errno != EEXIST) return errno;
  }
  return EEXIST;
}

std::optional<int> TemporaryFile::Close() {
  // fd_ becomes -1 before closing, so the destructor never closes it again, even when close fails.
  if (::close(std::exchange(fd_, -1)) != 0) return errno;
  return std::nullopt;
}

std::optional<int> TemporaryFile::RenameTo(const std::string& name) {
  if (::renameat(folder_, temporaryName_.c_str(), folder_, name.c_str()) != 0) return errno;
  // Clearing the name keeps the destructor from unlinking the file that now has the real name.
  temporaryName_.clear();
  return std::nullopt;
}

std::string TemporaryFile::Prefix() const {
  return TemporaryPrefix(name_) + std::to_string(::getpid()) + ".";
}

void RemoveStaleTemporaryFiles(int folder, const std::string& name) {
  const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) return;
  DIR* entries = ::fdopendir(listing);
  if (entries == nullptr) {
    ::close(listing);
    return;
  }
  while (const dirent* entry = ::readdir(entries)) {
    const pid_t owner = OwnerOf(entry->d_name, name);
    if (owner <= 0) continue;
    // Signal 0 only probes; ESRCH means no such process, while EPERM means one lives, so its file
    // stays.
    const bool ended = owner == ::getpid() || (::kill(owner, 0) != 0 && errno == ESRCH);
    if (ended) ::unlinkat(folder, entry->d_name, 0);
  }
  ::closedir(entries);
}

}  // namespace toolkit
