#include "toolkit/system.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/support/file_bytes.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(System, JoinsTheCommandLineWithSingleBlanksKeepingQuotes) {
  const char* argv[] = {"quenta", "\"C:/my", "folder\"", "", "x"};
  EXPECT_EQ(toolkit::JoinCommandLine(5, argv), "\"C:/my folder\"  x");
  EXPECT_EQ(toolkit::JoinCommandLine(1, argv), "");
}

TEST(System, OnlyExistingRegularFilesPass) {
  const testsupport::TempFolder temp;
  const fs::path folder = temp.path();
  const auto file = folder / ".hidden.coe";
  std::ofstream(file) << "x";
  EXPECT_TRUE(toolkit::IsExistingRegularFile(file.string()));
  EXPECT_FALSE(toolkit::IsExistingRegularFile(folder.string()));
  EXPECT_FALSE(toolkit::IsExistingRegularFile((folder / "missing").string()));
  EXPECT_FALSE(toolkit::IsExistingRegularFile("/dev/null"));
  EXPECT_FALSE(toolkit::IsExistingRegularFile(""));
}

TEST(System, ReplacesTheWholeFileAndLeavesNoTemporaryFile) {
  const testsupport::TempFolder temp;
  const fs::path folder = temp.path();
  const auto file = folder / "coreargs.dat";
  std::ofstream(file) << "an older and much longer content";
  EXPECT_EQ(toolkit::ReplaceFileAtomically(file.string(), "CANCELLED=1\r\n"), std::nullopt);
  EXPECT_EQ(testsupport::ReadFile(file), "CANCELLED=1\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST(System, ReportsAMissingOrReadOnlyFolderAndKeepsTheOldContent) {
  const testsupport::TempFolder temp;
  const fs::path folder = temp.path();
  EXPECT_NE(toolkit::ReplaceFileAtomically((folder / "no/coreargs.dat").string(), "x"), std::nullopt);
  std::ofstream(folder / "plain") << "a file, not a folder";
  EXPECT_NE(toolkit::ReplaceFileAtomically((folder / "plain/coreargs.dat").string(), "x"), std::nullopt);

  const auto file = folder / "coreargs.dat";
  std::ofstream(file) << "old";
  ::chmod(folder.c_str(), 0500);
  if (::access(folder.c_str(), W_OK) == 0) GTEST_SKIP() << "permissions do not bind this user";
  const auto failure = toolkit::ReplaceFileAtomically(file.string(), "new");
  ASSERT_NE(failure, std::nullopt);
  EXPECT_NE(failure->find(folder.string()), std::string::npos);
  EXPECT_EQ(testsupport::ReadFile(file), "old");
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
  const testsupport::TempFolder temp;
  const fs::path folder = temp.path();
  const auto file = folder / "coreargs.dat";
  std::ofstream(file) << "CANCELLED=1\r\n";
  const auto failure = toolkit::ReplaceFileAtomically(file.string(), std::string(300, 'x'), WriteUntilFull);
  ASSERT_NE(failure, std::nullopt);
  EXPECT_NE(failure->find("No space left on device"), std::string::npos) << *failure;
  EXPECT_EQ(testsupport::ReadFile(file), "CANCELLED=1\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

}  // namespace
