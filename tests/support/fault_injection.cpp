// A preload library for process tests: it stands between a program and the C
// library's file calls, and kills the program at a chosen call, makes a call
// fail, or writes down the calls in order. The environment says what:
//
//   FAULT_KILL_AT=CALL       SIGKILL at the first such call, before it runs
//   FAULT_NO_TMPFILE=1       unnamed temporary files (O_TMPFILE) are not supported
//   FAULT_WRITES_TAKE_NOTHING=1   a write to a file (not to descriptors 0 to 2)
//                            returns 0, for the first thousand calls
//   FAULT_LOG=PATH           appends one line a call to PATH
//
// The calls, by name: "write" (a write to a file), "fsync" (of a file),
// "link" (linkat), "rename" (rename or renameat), "flush-folder" (fsync of
// a folder, followed in the log by the folder's path).

// A fortified header would define openat inline, as this library does.
#undef _FORTIFY_SOURCE

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

bool Asked(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

void Log(const char* call, const char* detail = "") {
  const char* path = std::getenv("FAULT_LOG");
  if (path == nullptr) return;
  if (std::FILE* log = std::fopen(path, "a")) {
    std::fprintf(log, "%s%s%s\n", call, *detail != '\0' ? " " : "", detail);
    std::fclose(log);
  }
}

// Every call passes here before it runs.
void Reached(const char* call, const char* detail = "") {
  Log(call, detail);
  const char* killAt = std::getenv("FAULT_KILL_AT");
  if (killAt != nullptr && std::strcmp(killAt, call) == 0) ::raise(SIGKILL);
}

bool IsFolder(int fd) {
  struct stat info {};
  return ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode);
}

bool AsksForTmpfile(int flags) {
  return (flags & O_TMPFILE) == O_TMPFILE;
}

int OpenAt(const char* name, int fd, const char* path, int flags, mode_t mode) {
  if (AsksForTmpfile(flags) && Asked("FAULT_NO_TMPFILE")) {
    errno = EOPNOTSUPP;
    return -1;
  }
  using Function = int (*)(int, const char*, int, ...);
  static const auto next = Next<Function>(name);
  return next(fd, path, flags, mode);
}

}  // namespace

extern "C" {

ssize_t write(int fd, const void* data, size_t size) {
  using Function = ssize_t (*)(int, const void*, size_t);
  static const auto next = Next<Function>("write");
  if (fd > STDERR_FILENO) {
    Reached("write");
    static int zeroWrites = 0;
    if (Asked("FAULT_WRITES_TAKE_NOTHING") && zeroWrites < 1000) {
      ++zeroWrites;
      return 0;
    }
  }
  return next(fd, data, size);
}

int fsync(int fd) {
  using Function = int (*)(int);
  static const auto next = Next<Function>("fsync");
  if (IsFolder(fd)) {
    char link[64];
    char folder[4096] = "";
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = ::readlink(link, folder, sizeof folder - 1);
    folder[length > 0 ? length : 0] = '\0';
    Reached("flush-folder", folder);
  } else {
    Reached("fsync");
  }
  return next(fd);
}

int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
  using Function = int (*)(int, const char*, int, const char*, int);
  static const auto next = Next<Function>("linkat");
  Reached("link");
  return next(fromFolder, from, toFolder, to, flags);
}

int rename(const char* from, const char* to) {
  using Function = int (*)(const char*, const char*);
  static const auto next = Next<Function>("rename");
  Reached("rename");
  return next(from, to);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
  using Function = int (*)(int, const char*, int, const char*);
  static const auto next = Next<Function>("renameat");
  Reached("rename");
  return next(fromFolder, from, toFolder, to);
}

int openat(int fd, const char* path, int flags, ...) {
  mode_t mode = 0;
  if ((flags & O_CREAT) != 0 || AsksForTmpfile(flags)) {
    va_list arguments;
    va_start(arguments, flags);
    mode = static_cast<mode_t>(va_arg(arguments, int));
    va_end(arguments);
  }
  return OpenAt("openat", fd, path, flags, mode);
}

int openat64(int fd, const char* path, int flags, ...) {
  mode_t mode = 0;
  if ((flags & O_CREAT) != 0 || AsksForTmpfile(flags)) {
    va_list arguments;
    va_start(arguments, flags);
    mode = static_cast<mode_t>(va_arg(arguments, int));
    va_end(arguments);
  }
  return OpenAt("openat64", fd, path, flags, mode);
}

}  // extern "C"
