// Files of a gigabyte, written into a temporary folder for the test and
// removed after it: read to the end in bounded memory, refused with clear
// messages, and closed. Labelled "large": the sanitizer run leaves them out.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/coe/coe_test_support.h"

namespace {

constexpr std::uint64_t kGigabyte = std::uint64_t{1} << 30;
const std::string kTooFewValues = "Too few initialization values specified (or default value omitted) - 32 required";

TEST(LargeFiles, AGigabyteWithoutLineEnds) {
  const testsupport::TempFolder folder;
  const std::string path = folder.WriteNulBytes("values.coe", kGigabyte);
  const int before = coetest::OpenDescriptors();
  const auto result = coetest::ReadFile(path);
  EXPECT_FALSE(result.contents);
  // One line: a keyword of NUL bytes without "=".
  EXPECT_EQ(result.messages,
            (std::vector<std::string>{coetest::Expand("{P1}\"" + std::string(200, '\0') + "...\"", result.path),
                                      kTooFewValues}));
  EXPECT_EQ(coetest::OpenDescriptors(), before);
}

TEST(LargeFiles, AGigabyteOfLineFeeds) {
  const testsupport::TempFolder folder;
  const std::string path = folder.WriteRepeated("values.coe", "\n", kGigabyte);
  const int before = coetest::OpenDescriptors();
  const auto result = coetest::ReadFile(path);
  EXPECT_FALSE(result.contents);
  EXPECT_EQ(result.messages, std::vector<std::string>{kTooFewValues});
  EXPECT_EQ(coetest::OpenDescriptors(), before);
}

}  // namespace
