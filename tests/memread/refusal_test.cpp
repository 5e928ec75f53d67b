/*
 * Checks Refusal, which gathers a file's problems. Warnings leave a file unrefused and errors
 * refuse it. Messages come out with the file-wide one first, then by line, with same-line messages
 * in the order they arrived, and Report gives them to a sink in that same order. Also checks
 * keeping only the first error, stopping at an over-long word or at too many errors, and the limit
 * on warnings.
 */
#include "memread/refusal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using toolkit::FileMessage;

TEST(Refusal, KeepsEveryProblemInLineOrderWithTheFileWideFirst) {
  memread::Refusal refusal("/data/a.mif");
  EXPECT_FALSE(refusal.refused());
  refusal.WarningAtLine(4, "overridden");
  EXPECT_FALSE(refusal.refused()) << "a warning refuses nothing";
  refusal.AtLine(3, "first");
  refusal.AtLine(2, "second");
  refusal.AtLine(3, "third");
  refusal.OfFile("whole");
  ASSERT_TRUE(refusal.refused());
  const std::vector<FileMessage> expected = {
      {.path = "/data/a.mif", .text = "whole"},
      {.path = "/data/a.mif", .line = 2, .text = "second", .boxNamesLine = true},
      {.path = "/data/a.mif", .line = 3, .text = "first", .boxNamesLine = true},
      {.path = "/data/a.mif", .line = 3, .text = "third", .boxNamesLine = true},
      {.path = "/data/a.mif",
       .line = 4,
       .text = "overridden",
       .boxNamesLine = true,
       .severity = FileMessage::Severity::Warning},
  };
  EXPECT_EQ(refusal.Messages(), expected);

  std::vector<FileMessage> reported;
  refusal.Report([&](const FileMessage& message) { reported.push_back(message); });
  EXPECT_EQ(reported, expected);
}

TEST(Refusal, KeepingTheFirstErrorDropsTheRestAndMayRenameIt) {
  memread::Refusal refusal("a.mif");
  refusal.WarningAtLine(1, "overridden");
  refusal.AtLine(5, "first");
  refusal.AtLine(2, "found later");
  refusal.KeepFirstError(nullptr);
  EXPECT_EQ(refusal.Messages(),
            (std::vector<FileMessage>{{.path = "a.mif", .line = 5, .text = "first", .boxNamesLine = true}}));
  const std::string whole = "not that kind of file";
  refusal.KeepFirstError(&whole);
  EXPECT_EQ(refusal.Messages(), (std::vector<FileMessage>{{.path = "a.mif", .text = whole}}));
  EXPECT_TRUE(refusal.refused());
}

TEST(Refusal, ReadingStopsAtAWordTooLongAndAtTooManyErrors) {
  memread::Refusal refusal("v.mem");
  memread::FileText word;
  for (int i = 0; i < 1000000; ++i) word.Append('0');
  // The million-character word is shown as its first 200 characters plus "...", and once reading
  // has stopped, AtLine adds nothing.
  refusal.TooLong(2, word);
  EXPECT_TRUE(refusal.stopped());
  refusal.AtLine(3, "after the stop");
  ASSERT_EQ(refusal.Messages().size(), 1u);
  EXPECT_EQ(refusal.Messages().front().line, 2);
  EXPECT_EQ(refusal.Messages().front().text, "\"" + std::string(200, '0') + "...\" is longer than 256 characters");

  memread::Refusal many("v.mem");
  // The loop ends once stopped: kMostErrors errors plus one closing message on the last error's
  // line.
  for (long line = 1; !many.stopped(); ++line) many.AtLine(line, "bad");
  const auto messages = many.Messages();
  ASSERT_EQ(messages.size(), memread::Refusal::kMostErrors + 1);
  EXPECT_EQ(messages.back().line, static_cast<long>(memread::Refusal::kMostErrors));
  EXPECT_EQ(messages.back().text, "1000 problems: reading stops here");
}

TEST(Refusal, WarningsPastTheLimitAreDroppedWithOneSayingSo) {
  memread::Refusal refusal("v.mif");
  for (long line = 1; line <= 5000; ++line) refusal.WarningAtLine(line, "overridden");
  const auto messages = refusal.Messages();
  ASSERT_EQ(messages.size(), memread::Refusal::kMostWarnings + 1);
  EXPECT_EQ(messages.back().line, 1001);
  EXPECT_EQ(messages.back().text, "more warnings: only the first 1000 are given");
  EXPECT_FALSE(refusal.refused());
  EXPECT_FALSE(refusal.stopped());
}

}  // namespace
