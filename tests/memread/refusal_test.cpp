#include "memread/refusal.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Refusal, KeepsOnlyTheFirstProblem) {
  memread::Refusal refusal("/data/a.mif");
  EXPECT_FALSE(refusal.refused());
  refusal.AtLine(3, "first");
  refusal.AtLine(2, "second");
  refusal.OfFile("third");
  ASSERT_TRUE(refusal.refused());
  EXPECT_EQ(*refusal.message(),
            (toolkit::FileMessage{.path = "/data/a.mif", .line = 3, .text = "first", .boxNamesLine = true}));

  memread::Refusal ofFile("/data/a.mem");
  ofFile.OfFile("no depth");
  EXPECT_EQ(*ofFile.message(), (toolkit::FileMessage{.path = "/data/a.mem", .text = "no depth"}));
}

TEST(Refusal, AWordTooLongForAnyMeaningIsQuotedInPart) {
  memread::Refusal refusal("v.mem");
  memread::FileText word;
  for (int i = 0; i < 1000000; ++i) word.Append('0');
  refusal.TooLong(2, word);
  EXPECT_EQ(refusal.message()->line, 2);
  EXPECT_EQ(refusal.message()->text, "\"" + std::string(200, '0') + "...\" is longer than 256 characters");
}

}  // namespace
