// The new content of a file before it replaces the old one, in the same
// folder. Where the file system allows, the file has no name until just
// before the rename, so a process killed while writing it leaves nothing;
// else it is named from the start. A temporary name says whose it is,
// ".NAME.PID.XXXXXX": the file it replaces, the process that writes it and six
// characters that tell its files apart.
#pragma once

#include <optional>
#include <string>

namespace toolkit {

class TemporaryFile {
 public:
  // folder: the folder, open (O_PATH will do); folderPath: its path; name:
  // the name of the file to replace. fd() < 0, with errno set, when no file
  // could be made.
  TemporaryFile(int folder, const std::string& folderPath, const std::string& name);
  // Closes the file and removes its temporary name, unless it was renamed.
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  int fd() const { return fd_; }
  // Gives an unnamed file its temporary name. Each returns the error, if any.
  std::optional<int> Name();
  std::optional<int> Close();
  std::optional<int> RenameTo(const std::string& name);

 private:
  std::string Prefix() const;

  int folder_;
  std::string name_;
  std::string temporaryName_;  // empty while unnamed, and once renamed
  int fd_ = -1;
};

// Removes the temporary files of `name` in the folder whose processes have
// ended: runs killed before their rename. A process replaces one file at a
// time, so a name with this process's own PID is left over from an earlier
// process that had the same PID.
void RemoveStaleTemporaryFiles(int folder, const std::string& name);

}  // namespace toolkit
