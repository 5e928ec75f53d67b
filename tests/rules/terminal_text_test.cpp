#include "rules/terminal_text.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

TEST(TerminalText, EveryControlCharacterButTabIsEscaped) {
  const std::pair<std::string, std::string> cases[] = {
      {"plain text, \xC3\xA9 and\ta tab", "plain text, \xC3\xA9 and\ta tab"},
      {"\x1B[2J\x1B[31mred", "\\x1B[2J\\x1B[31mred"},
      {"a\0b"s, "a\\x00b"},
      {"line\r\nfeed\x7F", "line\\x0D\\x0Afeed\\x7F"},
      // C1 controls in UTF-8, beside characters that merely share the lead byte.
      {"\xC2\x9B"
       "2J \xC2\x85 \xC2\xA0",
       "\\xC2\\x9B2J \\xC2\\x85 \xC2\xA0"},
      // Bytes that are not UTF-8 reach the terminal as they are.
      {"\x9B\xFF\xC2", "\x9B\xFF\xC2"},
  };
  for (const auto& [text, shown] : cases) {
    SCOPED_TRACE(shown);
    EXPECT_EQ(rules::EscapeControlCharacters(text), shown);
  }
}

TEST(TerminalText, ARendererKeepsItsOwnLineFeeds) {
  EXPECT_EQ(rules::EscapeControlCharacters("title\ntext \x1B[2J\r\n", "\n"), "title\ntext \\x1B[2J\\x0D\n");
}

}  // namespace
