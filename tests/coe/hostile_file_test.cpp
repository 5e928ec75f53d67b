// Files that are not what the reader expects: lines of megabytes and very
// many values. Each ends without contents, with a clear message, and with the
// file closed. (Paths that name no regular file and reads that fail part-way
// are in the conformance suite of every format, tests/memformats.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coe/coe_reader.h"
#include "tests/coe/coe_test_support.h"

namespace {

using coetest::Expand;
using coetest::OpenDescriptors;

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
