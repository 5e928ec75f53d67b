/*
 * Creates a uniquely named folder under the system temporary directory for one test and deletes it
 * with everything in it when the object is destroyed. Each writer puts a file directly in that
 * folder and returns the file's full path. Write stores the bytes unchanged. WriteRepeated writes
 * the head, then repeats a pre-built block of the pattern. WriteNulBytes creates an empty file and
 * extends it to the requested size.
 */
#include "tests/support/temp_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace testsupport {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "coredialogs_test_XXXXXX").string();
  // mkdtemp replaces the six X characters in place, which is why a mutable string's buffer is
  // passed.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

// The folder is made owner-writable again before removal, because a test may have left it
// read-only and remove_all could then not delete its entries. Errors are ignored so the destructor
// never throws.
TempFolder::~TempFolder() {
  ::chmod(path_.c_str(), 0700);
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::Write(const std::string& name, const std::string& bytes) const {
  const std::string path = path_ + "/" + name;
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
  return path;
}

std::string TempFolder::WriteRepeated(const std::string& name, const std::string& pattern, std::uint64_t size,
                                      const std::string& head) const {
  std::string block;
  while (block.size() < (8u << 20)) block += pattern;
  const std::string path = path_ + "/" + name;
  std::ofstream out(path, std::ios::binary);
  out.write(head.data(), static_cast<std::streamsize>(head.size()));
  for (std::uint64_t left = size - head.size(); left > 0 && out;) {
    // With an 8-byte pattern the block is exactly 8 MiB, so a 20 MiB file with no head is written
    // as blocks of 8, 8 and 4 MiB.
    const std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(left, block.size()));
    out.write(block.data(), static_cast<std::streamsize>(count));
    left -= count;
  }
  if (!out) throw std::runtime_error("cannot write " + path);
  return path;
}

std::string TempFolder::WriteNulBytes(const std::string& name, std::uint64_t size) const {
  const std::string path = Write(name, "");
  std::filesystem::resize_file(path, size);
  return path;
}

}  // namespace testsupport
