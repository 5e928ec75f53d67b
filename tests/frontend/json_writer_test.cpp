#include "frontend/batch/json_writer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using batch::JsonQuote;
using batch::ToJson;
using toolkit::SnapshotArray;
using toolkit::SnapshotObject;

TEST(JsonWriter, WritesJsonInMemberOrder) {
  const SnapshotObject object = {{"b", 1}, {"a", SnapshotArray{true, nullptr, "x"}}, {"c", SnapshotObject{}}};
  EXPECT_EQ(ToJson(object), R"({"b": 1, "a": [true, null, "x"], "c": {}})");
  EXPECT_EQ(ToJson(object, true), "{\n  \"b\": 1,\n  \"a\": [\n    true,\n    null,\n    \"x\"\n  ],\n  \"c\": {}\n}");
}

TEST(JsonWriter, QuotesEveryTextAsValidJson) {
  struct Case {
    std::string text;
    std::string json;
  };
  const Case cases[] = {
      {"plain", R"("plain")"},
      {"a\"b\\c", R"("a\"b\\c")"},
      {"line\nnext\ttab\r", R"("line\nnext\ttab\r")"},
      {std::string("\x01\x7f", 2), R"("\u0001\u007f")"},
      {"caf\xc3\xa9", "\"caf\xc3\xa9\""},   // UTF-8 passes
      {"\xe9t\xe9", R"("\u00e9t\u00e9")"},  // an 8-bit character is escaped
  };
  for (const auto& c : cases) EXPECT_EQ(JsonQuote(c.text), c.json) << c.text;
}

// Only well-formed UTF-8 passes as it is; every byte of anything else is
// escaped, so the line stays UTF-8 whatever a message quotes from a file.
TEST(JsonWriter, EscapesEveryByteOfAMalformedSequence) {
  struct Case {
    std::string text;
    std::string json;
  };
  const Case cases[] = {
      {"\xf4\x90\x80\x80", R"("\u00f4\u0090\u0080\u0080")"},  // above U+10FFFF
      {"\xe0\x80\x80", R"("\u00e0\u0080\u0080")"},            // overlong
      {"\xc0\xaf", R"("\u00c0\u00af")"},                      // overlong "/"
      {"\xf0\x80\x80\xaf", R"("\u00f0\u0080\u0080\u00af")"},  // overlong
      {"\xed\xa0\x80", R"("\u00ed\u00a0\u0080")"},            // a surrogate
      {"\xe2\x82", R"("\u00e2\u0082")"},                      // cut short
      {"\xe2\x82x", R"("\u00e2\u0082x")"},
      {"\xf8\x88\x80\x80\x80", R"("\u00f8\u0088\u0080\u0080\u0080")"},  // a five-byte form
      // The edges that are characters.
      {"\xed\x9f\xbf", "\"\xed\x9f\xbf\""},          // U+D7FF
      {"\xee\x80\x80", "\"\xee\x80\x80\""},          // U+E000
      {"\xe0\xa0\x80", "\"\xe0\xa0\x80\""},          // U+0800
      {"\xf0\x90\x80\x80", "\"\xf0\x90\x80\x80\""},  // U+10000
      {"\xf4\x8f\xbf\xbf", "\"\xf4\x8f\xbf\xbf\""},  // U+10FFFF
  };
  for (const auto& c : cases) EXPECT_EQ(JsonQuote(c.text), c.json) << testing::PrintToString(c.text);
}

}  // namespace
