/*
 * Tests the toolkit's system helpers: joining command-line arguments, recognising an existing
 * regular file, and replacing a file atomically. Injected write functions simulate a disk that
 * fills after ten bytes and one that accepts nothing. Each failure must keep the old content and
 * leave no temporary file behind. A success must keep the old file's mode and owner and clear
 * temporary names left by ended runs.
 */
#include "toolkit/system.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include "tests/support/file_bytes.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(System, JoinsTheCommandLineWithSingleBlanksKeepingQuotes) {
  const char* argv[] = {"quenta", "\"C:/my", "folder\"", "", "x"};
  // argv[0] is dropped and the rest is joined by single blanks, keeping the quotes. The empty
  // argument therefore yields two blanks before x, and argc 1 leaves nothing to join, giving "".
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
  // A folder and /dev/null both exist, but neither is a regular file, so they fail just like the
  // missing and empty paths.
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
  // A single entry in the folder shows that no temporary file remains beside the target.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST(System, ReportsAMissingOrReadOnlyFolderAndKeepsTheOldContent) {
  const testsupport::TempFolder temp;
  const fs::path folder = temp.path();
  // Both a missing parent folder and a plain file used as a folder must produce an error message
  // instead of nullopt.
  EXPECT_NE(toolkit::ReplaceFileAtomically((folder / "no/coreargs.dat").string(), "x"), std::nullopt);
  std::ofstream(folder / "plain") << "a file, not a folder";
  EXPECT_NE(toolkit::ReplaceFileAtomically((folder / "plain/coreargs.dat").string(), "x"), std::nullopt);

  const auto file = folder / "coreargs.dat";
  std::ofstream(file) << "old";
  ::chmod(folder.c_str(), 0500);
  // If the folder is still writable after chmod 0500, as it can be for root, the failure cannot be
  // provoked, so the test skips.
  if (::access(folder.c_str(), W_OK) == 0) GTEST_SKIP() << "permissions do not bind this user";
  const auto failure = toolkit::ReplaceFileAtomically(file.string(), "new");
  ASSERT_NE(failure, std::nullopt);
  // The error message must name the folder that could not be written.
  EXPECT_NE(failure->find(folder.string()), std::string::npos);
  EXPECT_EQ(testsupport::ReadFile(file), "old");
}

// A disk that fills up after a few bytes.
ssize_t WriteUntilFull(int fd, const void* data, size_t size) {
  // Any call asking for more than 10 bytes stores the first 10 and then reports ENOSPC, so 300
  // bytes can never be written completely.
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
  // The message carries the system's text for ENOSPC.
  EXPECT_NE(failure->find("No space left on device"), std::string::npos) << *failure;
  EXPECT_EQ(testsupport::ReadFile(file), "CANCELLED=1\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

std::set<std::string> Entries(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

TEST(System, TheReplacementKeepsThePermissionBitsAndGroupOfTheOldFile) {
  const testsupport::TempFolder temp;
  const fs::path folder = temp.path();
  const auto file = folder / "coreargs.dat";
  // Root may give the file away, so the owner and group are those of another user.
  const bool root = ::geteuid() == 0;
  // Each round deletes the file at its end, so the next mode starts from a freshly created file.
  for (const mode_t mode : {0600, 0640, 0604, 0444, 0755}) {
    SCOPED_TRACE(mode);
    std::ofstream(file) << "old";
    ASSERT_EQ(::chmod(file.c_str(), mode), 0);
    if (root) {
      // As root, the old file is handed to uid and gid 65534, so the check after replacement shows
      // that the owner came from the old file and not from the running user.
      ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
    }
    EXPECT_EQ(toolkit::ReplaceFileAtomically(file.string(), "new"), std::nullopt);
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, mode);
    if (root) {
      EXPECT_EQ(info.st_uid, 65534u);
      EXPECT_EQ(info.st_gid, 65534u);
    }
    EXPECT_EQ(testsupport::ReadFile(file), "new");
    fs::remove(file);
  }

  // A new file is an ordinary one: read and write for all that the umask leaves.
  const mode_t mask = ::umask(027);
  // With umask 027, a new file created as read and write for all (0666) ends up as 0640.
  EXPECT_EQ(toolkit::ReplaceFileAtomically(file.string(), "new"), std::nullopt);
  ::umask(mask);
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// A disk that takes no byte, and does not say why, for the first thousand calls.
ssize_t WriteNothing(int fd, const void* data, size_t size) {
  static int calls = 0;
  // The counter is static and shared across calls, so the first 1000 calls return 0 without an
  // error. The test expects failure, so the replacement must give up before then.
  return ++calls <= 1000 ? 0 : ::write(fd, data, size);
}

TEST(System, AWriteThatTakesNothingFailsAfterAFewTriesAndKeepsTheOldContent) {
  const testsupport::TempFolder temp;
  const fs::path folder = temp.path();
  const auto file = folder / "coreargs.dat";
  std::ofstream(file) << "CANCELLED=1\r\n";
  const auto failure = toolkit::ReplaceFileAtomically(file.string(), "Component_name=new\r\n", WriteNothing);
  ASSERT_NE(failure, std::nullopt);
  // rfind at position 0 returning 0 checks that the message starts with this prefix.
  EXPECT_EQ(failure->rfind("cannot write " + file.string() + ": ", 0), 0u) << *failure;
  EXPECT_EQ(testsupport::ReadFile(file), "CANCELLED=1\r\n");
  EXPECT_EQ(Entries(folder), std::set<std::string>{"coreargs.dat"});
}

// The process of a run that has ended: a child that has been waited for.
pid_t EndedProcess() {
  // The child exits at once and is reaped, so its pid names a run that has ended.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

TEST(System, TemporaryFilesOfRunsThatHaveEndedAreRemovedByTheNextOne) {
  const testsupport::TempFolder temp;
  const fs::path folder = temp.path();
  const std::string ended = std::to_string(EndedProcess());
  // The parent of the test process is still running, so a temporary name carrying its pid must
  // survive.
  const std::string running = std::to_string(::getppid());
  // The names mix ended and running pids, another target's name, a non-numeric suffix and an "x"
  // before the pid, so only exact temporary names of ended runs match.
  for (const std::string& name :
       std::vector<std::string>{".coreargs.dat." + ended + ".a1B2c3", ".coreargs.dat." + running + ".a1B2c3",
                                ".rom.mif." + ended + ".Zz0000", ".coreargs.dat.backup",
                                ".coreargs.dat.x" + ended + ".a1B2c3", "coreargs.dat"}) {
    std::ofstream(folder / name) << "x";
  }
  EXPECT_EQ(toolkit::ReplaceFileAtomically((folder / "coreargs.dat").string(), "new"), std::nullopt);
  // Only this file's temporary names of ended runs go; a running one's stays,
  // as do another file's and every other name.
  EXPECT_EQ(Entries(folder),
            (std::set<std::string>{".coreargs.dat." + running + ".a1B2c3", ".rom.mif." + ended + ".Zz0000",
                                   ".coreargs.dat.backup", ".coreargs.dat.x" + ended + ".a1B2c3", "coreargs.dat"}));

  // Replacing rom.mif then removes its own ended-run file, so cleanup is keyed on the replaced
  // file's name.
  EXPECT_EQ(toolkit::ReplaceFileAtomically((folder / "rom.mif").string(), "new"), std::nullopt);
  EXPECT_EQ(Entries(folder).count(".rom.mif." + ended + ".Zz0000"), 0u);
}

}  // namespace
