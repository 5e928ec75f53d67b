#include "toolkit/snapshot.h"

#include <gtest/gtest.h>

#include "toolkit/controls.h"

namespace {

using toolkit::SnapshotArray;
using toolkit::SnapshotObject;
using toolkit::ToJson;

TEST(Snapshot, WritesJsonInMemberOrder) {
  const SnapshotObject object = {{"b", 1}, {"a", SnapshotArray{true, nullptr, "x"}}, {"c", SnapshotObject{}}};
  EXPECT_EQ(ToJson(object), R"({"b": 1, "a": [true, null, "x"], "c": {}})");
  EXPECT_EQ(ToJson(object, true), "{\n  \"b\": 1,\n  \"a\": [\n    true,\n    null,\n    \"x\"\n  ],\n  \"c\": {}\n}");
}

TEST(Snapshot, QuotesEveryTextAsValidJson) {
  struct Case {
    std::string text;
    std::string json;
  };
  const Case cases[] = {
      {"plain", R"("plain")"},
      {"a\"b\\c", R"("a\"b\\c")"},
      {"line\nnext\ttab\r", R"("line\nnext\ttab\r")"},
      {std::string("\x01\x7f", 2), R"("\u0001\u007f")"},
      {"caf\xc3\xa9", "\"caf\xc3\xa9\""},  // UTF-8 passes
      {"\xe9t\xe9", R"("\u00e9t\u00e9")"},  // an 8-bit character is escaped
  };
  for (const auto& c : cases) EXPECT_EQ(toolkit::JsonQuote(c.text), c.json) << c.text;
}

class SmallForm : public toolkit::Form {
 public:
  SmallForm() : Form({"F", "F", 100, 100}) {}
  toolkit::Control& Frame = add({.kind = toolkit::ControlKind::Frame, .name = "Frame"});
  toolkit::Control& Label = add({.kind = toolkit::ControlKind::Label, .name = "Label", .caption = "Hi"});
  toolkit::Control& Text = add({.kind = toolkit::ControlKind::TextBox, .name = "Text"});
  toolkit::Control& Combo = add({.kind = toolkit::ControlKind::ComboBox, .name = "Combo"});
  toolkit::Control& Button = add({.kind = toolkit::ControlKind::CommandButton, .name = "Button"});
  toolkit::Control& Option = add({.kind = toolkit::ControlKind::OptionButton, .name = "Option"});
};

TEST(Snapshot, DescribesEachControlByItsKind) {
  SmallForm form;
  form.Combo.addItem("4");
  form.Text.setForeColor(toolkit::kRed);
  EXPECT_EQ(ToJson(toolkit::SnapshotOfControls(form)),
            R"({"Frame": {"backColor": 12632256, "visible": true}, )"
            R"("Label": {"caption": "Hi", "foreColor": 2147483656}, )"
            R"("Text": {"text": "", "foreColor": 255}, )"
            R"("Combo": {"text": "", "foreColor": 2147483656, "items": ["4"]}, )"
            R"("Button": {"enabled": true}, "Option": {"selected": false}})");
}

}  // namespace
