#include "toolkit/system.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "systemtest.XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempFolder() {
    ::chmod(path_.c_str(), 0700);
    fs::remove_all(path_);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(System, JoinsTheCommandLineWithSingleBlanksKeepingQuotes) {
  const char* argv[] = {"quenta", "\"C:/my", "folder\"", "", "x"};
  EXPECT_EQ(toolkit::JoinCommandLine(5, argv), "\"C:/my folder\"  x");
  EXPECT_EQ(toolkit::JoinCommandLine(1, argv), "");
}

TEST(System, OnlyExistingRegularFilesPass) {
  TempFolder folder;
  const auto file = folder.path() / ".hidden.coe";
  std::ofstream(file) << "x";
  EXPECT_TRUE(toolkit::IsExistingRegularFile(file.string()));
  EXPECT_FALSE(toolkit::IsExistingRegularFile(folder.path().string()));
  EXPECT_FALSE(toolkit::IsExistingRegularFile((folder.path() / "missing").string()));
  EXPECT_FALSE(toolkit::IsExistingRegularFile("/dev/null"));
  EXPECT_FALSE(toolkit::IsExistingRegularFile(""));
}

TEST(System, ReplacesTheWholeFileAndLeavesNoTemporaryFile) {
  TempFolder folder;
  const auto file = folder.path() / "coreargs.dat";
  std::ofstream(file) << "an older and much longer content";
  EXPECT_EQ(toolkit::ReplaceFileAtomically(file.string(), "CANCELLED=1\r\n"), std::nullopt);
  EXPECT_EQ(ReadAll(file), "CANCELLED=1\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

TEST(System, ReportsAMissingOrReadOnlyFolderAndKeepsTheOldContent) {
  TempFolder folder;
  EXPECT_NE(toolkit::ReplaceFileAtomically((folder.path() / "no/coreargs.dat").string(), "x"), std::nullopt);
  std::ofstream(folder.path() / "plain") << "a file, not a folder";
  EXPECT_NE(toolkit::ReplaceFileAtomically((folder.path() / "plain/coreargs.dat").string(), "x"), std::nullopt);

  const auto file = folder.path() / "coreargs.dat";
  std::ofstream(file) << "old";
  ::chmod(folder.path().c_str(), 0500);
  if (::access(folder.path().c_str(), W_OK) == 0) GTEST_SKIP() << "permissions do not bind this user";
  const auto failure = toolkit::ReplaceFileAtomically(file.string(), "new");
  ASSERT_NE(failure, std::nullopt);
  EXPECT_NE(failure->find(folder.path().string()), std::string::npos);
  EXPECT_EQ(ReadAll(file), "old");
}

// A disk that fills up after a few bytes.
ssize_t WriteUntilFull(int fd, const void* data, size_t size) {
  static constexpr size_t kRoom = 10;
  if (size > kRoom) {
    (void)::write(fd, data, kRoom);
    errno = ENOSPC;
    return -1;
  }
  return ::write(fd, data, size);
}

TEST(System, AFullDiskKeepsTheOldContentAndLeavesNoTemporaryFile) {
  TempFolder folder;
  const auto file = folder.path() / "coreargs.dat";
  std::ofstream(file) << "CANCELLED=1\r\n";
  const auto failure = toolkit::ReplaceFileAtomically(file.string(), std::string(300, 'x'), WriteUntilFull);
  ASSERT_NE(failure, std::nullopt);
  EXPECT_NE(failure->find("No space left on device"), std::string::npos) << *failure;
  EXPECT_EQ(ReadAll(file), "CANCELLED=1\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

}  // namespace
