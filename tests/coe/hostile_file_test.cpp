// Files that are not what the reader expects: a file that grows while it is
// read, lines of megabytes and very many values. Each ends without contents,
// with a clear message or failure, and with the file closed. (Paths that name
// no regular file and reads that fail part-way are in the conformance suite of
// every format, tests/memformats.)
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "coe/coe_reader.h"
#include "tests/coe/coe_test_support.h"

namespace {

using coetest::DialogContext;
using coetest::Expand;
using coetest::OpenDescriptors;
using coetest::ReadFile;

// A read that first appends a line of its own to the file, as another process
// writing to it would, and counts the bytes it read.
int growingFd = -1;
std::uint64_t bytesRead = 0;
ssize_t GrowingRead(int fd, void* buffer, std::size_t size) {
  const std::string line = "not a statement\r\n";
  if (::write(growingFd, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return -1;
  const ssize_t count = ::read(fd, buffer, size);
  if (count > 0) bytesRead += static_cast<std::uint64_t>(count);
  return count;
}

TEST(HostileFiles, AFileThatGrowsWhileItIsReadIsReadAsItWasWhenOpened) {
  const testsupport::TempFolder folder;
  // Three read blocks of comment lines after the data.
  const std::string path = folder.WriteRepeated("values.coe", "; comment\r\n", 150 * 1024, "DEFAULT = 7\r\n");
  growingFd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  ASSERT_GE(growingFd, 0) << std::strerror(errno);
  bytesRead = 0;
  memread::ReadContext context = DialogContext(path);
  context.read = GrowingRead;
  const auto result = ReadFile(path, context);
  ::close(growingFd);
  EXPECT_EQ(result.messages, std::vector<std::string>{});
  ASSERT_TRUE(result.contents);
  EXPECT_EQ(result.contents->initValues[0], "7");
  EXPECT_EQ(bytesRead, 150u * 1024);
}

TEST(HostileFiles, HeaderLinesLongerThanAMegabyte) {
  const std::string mib2(2 << 20, ' ');
  struct Case {
    std::vector<std::string> lines;
    std::vector<std::string> messages;  // none: the file loads
  };
  const Case cases[] = {
      {{"RADIX = 16 ;" + std::string(2 << 20, 'c'), "DEFAULT = FF"}, {}},
      {{"COMPNAME" + mib2 + "=" + mib2 + "rom" + mib2 + "; name", "DEFAULT = 0"}, {}},
      {{"COMPNAME = " + std::string(2 << 20, 'n'), "DEFAULT = 0"},
       {"{P1}component name \"" + std::string(200, 'n') + "...\" exceeds 8 characters"}},
      // After a line that cannot be read, the count check still runs.
      {{"DEFAULT = 0", "DATAWIDTH = 8" + mib2 + "x"},
       {"{P2}\"DATAWIDTH = 8" + std::string(187, ' ') + "...\"",
        "Too few initialization values specified (or default value omitted) - 32 required"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines.front().substr(0, 20));
    const int before = OpenDescriptors();
    const auto result = coetest::ReadLines(c.lines);
    EXPECT_EQ(result.messages, Expand(c.messages, result.path));
    EXPECT_EQ(result.contents.has_value(), c.messages.empty());
    EXPECT_EQ(OpenDescriptors(), before);
  }
}

TEST(HostileFiles, TenThousandValues) {
  std::string oneLine = "DATA =";
  std::vector<std::string> lineEach = {"DATA ="};
  for (int i = 0; i < 10000; ++i) {
    oneLine += " " + std::to_string(i % 100);
    lineEach.push_back(std::to_string(i % 100) + ",");
  }
  auto result = coetest::ReadLines({"DEFAULT = 0", oneLine});
  EXPECT_FALSE(result.contents);
  EXPECT_EQ(result.messages, std::vector<std::string>{"10000 initialization values specified, maximum allowed is 32"});

  result = coetest::ReadLines(lineEach);
  EXPECT_FALSE(result.contents);
  EXPECT_EQ(result.messages, std::vector<std::string>{"10000 initialization values specified, maximum allowed is 256"});
}

}  // namespace
