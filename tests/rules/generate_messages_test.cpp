/*
 * Checks the failure texts that rules builds for Generate, and how AddFailure joins them: each
 * failure after the first goes on a new line after "and". An empty text means the field passes, as
 * with _1 or 016.
 */
#include "rules/generate_messages.h"

#include <gtest/gtest.h>

namespace {

TEST(GenerateMessages, FailuresAreJoinedByLineFeedAndAnd) {
  std::string message;
  rules::AddFailure(message, "first");
  rules::AddFailure(message, "second");
  EXPECT_EQ(message, "first\nand second");
}

TEST(GenerateMessages, ComponentNameFailures) {
  struct Case {
    std::string name;
    std::string failure;
  };
  // A leading digit adds the reason on a second line, while a line feed in the name gets only the
  // bare text.
  const Case cases[] = {
      {"", "component name not specified"},
      {"FiFo", "component name \"FiFo\" is a reserved keyword"},
      {"1abc", "illegal component name specified\n(names must not begin with a number)"},
      {"ab\ncd", "illegal component name specified"},
      {"_1", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(rules::ComponentNameFailure(c.name, "FIFO"), c.failure) << c.name;
}

TEST(GenerateMessages, WidthFailures) {
  EXPECT_EQ(rules::WidthFailure("", "data width", 4, 80), "data width not specified");
  EXPECT_EQ(rules::WidthFailure("81", "data width", 4, 80),
            "illegal data width specified\n (range is 4 through 80 bits)");
  EXPECT_EQ(rules::WidthFailure("1\n6", "address width", 4, 8),
            "illegal address width specified\n (range is 4 through 8 bits)");
  EXPECT_EQ(rules::WidthFailure("016", "data width", 4, 80), "");
}

}  // namespace
