/*
 * Checks the coreargs.dat hand-off that rules builds: its path, the lines for a cancelled run, a
 * FIFO and a memory, and the CR LF joining done by HandOffBytes. RecordingPlatform records message
 * boxes, written files and the exit status, so WriteCancelledFile's handling of a failed write can
 * be inspected.
 */
#include "rules/handoff_file.h"

#include <gtest/gtest.h>

#include "tests/support/recording_platform.h"

namespace {

TEST(HandOffFile, PathIsTheCommandLineTextUnchangedThenTheFileName) {
  // The directory text is used as given: a trailing slash doubles, quotes stay, and an empty text
  // yields /coreargs.dat.
  EXPECT_EQ(rules::ArgsFilePathFor("/tmp/work"), "/tmp/work/coreargs.dat");
  EXPECT_EQ(rules::ArgsFilePathFor("/tmp/work/"), "/tmp/work//coreargs.dat");
  EXPECT_EQ(rules::ArgsFilePathFor("\"/tmp/my work\""), "\"/tmp/my work\"/coreargs.dat");
  EXPECT_EQ(rules::ArgsFilePathFor(""), "/coreargs.dat");
}

TEST(HandOffFile, CancelFormIsThirteenBytes) {
  EXPECT_EQ(rules::HandOffBytes(rules::CancelledLines()), "CANCELLED=1\r\n");
}

TEST(HandOffFile, FifoForm) {
  // Each line, the last included, ends in CR LF. A final argument of true writes
  // Dual_Port_Memory=FALSE and false writes TRUE.
  EXPECT_EQ(rules::HandOffBytes(rules::FifoGenerateLines("myfifo", "016", "32", 5, true)),
            "Component_name=myfifo\r\nData_Bit_Width=016\r\nMemory_Depth=32\r\nMemory_Depth_Power=5\r\n"
            "Dual_Port_Memory=FALSE\r\nCreate_RLOCS_for_TBUFs=FALSE\r\n");
  EXPECT_EQ(rules::FifoGenerateLines("f", "16", "256", 8, false)[4], "Dual_Port_Memory=TRUE");
}

TEST(HandOffFile, MemoryFormHas262LinesWithEveryAddress) {
  std::array<std::string, 256> values;
  values.fill("0");
  values[9] = "255";
  values[255] = "";
  // Five header lines, one IntMemData line for each of the 256 addresses, then HuSet make 262
  // lines. An empty value leaves an empty right side.
  const auto lines = rules::MemoryGenerateLines("rom", "08", "16", "4", values);
  ASSERT_EQ(lines.size(), 262u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 6),
            (std::vector<std::string>{"Component_name=rom", "Width=08", "Depth=16", "AddressWidth=4",
                                      "Create_RLOCS_for_TBUFs=FALSE", "IntMemData0=0"}));
  EXPECT_EQ(lines[5 + 9], "IntMemData9=255");
  EXPECT_EQ(lines[260], "IntMemData255=");
  EXPECT_EQ(lines[261], "HuSet=rom");
}

TEST(HandOffFile, AFailedWriteTellsTheUserAndEndsWithStatusThree) {
  testsupport::RecordingPlatform platform;
  // The write fails with this text, which must appear in the single message box titled with the
  // given name.
  platform.failWritesWith = "cannot write /x/coreargs.dat: No such file or directory";
  EXPECT_FALSE(rules::WriteCancelledFile(platform, "quenta", "/x/coreargs.dat"));
  ASSERT_EQ(platform.boxes.size(), 1u);
  EXPECT_EQ(platform.boxes[0].title, "quenta");
  EXPECT_NE(platform.boxes[0].text.find("No such file or directory"), std::string::npos);
  // A failed write ends with HandOffFailed. A good write stores the 13-byte cancel form and leaves
  // ended unset.
  EXPECT_EQ(platform.ended, toolkit::ExitStatus::HandOffFailed);

  testsupport::RecordingPlatform good;
  EXPECT_TRUE(rules::WriteCancelledFile(good, "quenta", "/x/coreargs.dat"));
  EXPECT_EQ(good.files["/x/coreargs.dat"], "CANCELLED=1\r\n");
  EXPECT_FALSE(good.ended.has_value());
}

}  // namespace
