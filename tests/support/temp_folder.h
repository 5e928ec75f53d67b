// A temporary folder for one test, removed with everything in it when the
// test ends (also after the test took away its permissions).
#pragma once

#include <cstdint>
#include <string>

namespace testsupport {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  // Writes the bytes unchanged and returns the file's path.
  std::string Write(const std::string& name, const std::string& bytes) const;
  // A file of `size` bytes: the head, then the pattern over and over, the last
  // copy cut short where the size ends. Written in large blocks.
  std::string WriteRepeated(const std::string& name, const std::string& pattern, std::uint64_t size,
                            const std::string& head = "") const;
  // A file of `size` NUL bytes that takes no room on disk.
  std::string WriteNulBytes(const std::string& name, std::uint64_t size) const;

 private:
  std::string path_;
};

}  // namespace testsupport
