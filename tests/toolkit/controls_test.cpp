/*
 * Tests the plain-value control model on a form whose controls are members added at construction.
 * The tests cover when Change and Click run and how they nest, how a drop-down list limits its
 * text, how KeyPress filters typed keys, and how option buttons group by container name.
 */
#include "toolkit/controls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using toolkit::ControlDefinition;
using toolkit::ControlKind;

// Members are initialised in declaration order after the Form base, so controls are added in this
// order. OptA and OptB share the container name "Group", while OptOther has an empty one.
class TestForm : public toolkit::Form {
 public:
  TestForm() : Form({"FrmTest", "Test", 1000, 1000}) {}
  toolkit::Control& Text = add({.kind = ControlKind::TextBox, .name = "Text"});
  toolkit::Control& Combo = add({.kind = ControlKind::ComboBox, .name = "Combo"});
  toolkit::Control& List = add({.kind = ControlKind::DropDownList, .name = "List"});
  toolkit::Control& Button = add({.kind = ControlKind::CommandButton, .name = "Button"});
  toolkit::Control& OptA = add({.kind = ControlKind::OptionButton, .name = "OptA", .container = "Group"});
  toolkit::Control& OptB = add({.kind = ControlKind::OptionButton, .name = "OptB", .container = "Group"});
  toolkit::Control& OptOther = add({.kind = ControlKind::OptionButton, .name = "OptOther"});
};

TEST(Controls, SettingTextRunsChangeOnlyWhenItChanges) {
  TestForm form;
  std::vector<std::string> seen;
  form.Text.Change = [&] { seen.push_back(form.Text.text()); };
  // The second "a" equals the current text, so setText returns before Change. Going back to "" is
  // a real change and runs Change again.
  form.Text.setText("a");
  form.Text.setText("a");
  form.Text.setText("");
  EXPECT_EQ(seen, (std::vector<std::string>{"a", ""}));
}

TEST(Controls, ChangeRunsNestedInsideTheSetter) {
  TestForm form;
  std::vector<std::string> order;
  form.Combo.Change = [&] {
    order.push_back("combo change");
    form.Text.setText("from combo");
    order.push_back("combo change end");
  };
  form.Text.Change = [&] { order.push_back("text change"); };
  form.Combo.setText("x");
  order.push_back("after setter");
  // Change runs synchronously inside setText, so the Text handler runs in the middle of the Combo
  // handler before that handler resumes.
  EXPECT_EQ(order, (std::vector<std::string>{"combo change", "text change", "combo change end", "after setter"}));
}

TEST(Controls, PickingAnEntryRunsClickNotChange) {
  TestForm form;
  int changes = 0, clicks = 0;
  form.Combo.Change = [&] { ++changes; };
  form.Combo.Click = [&] { ++clicks; };
  form.Combo.addItem("4");
  form.Combo.addItem("5");
  // pick sets the text and list index directly without calling setText, so only Click runs and the
  // change counter stays 0.
  form.Combo.pick(1);
  EXPECT_EQ(form.Combo.text(), "5");
  EXPECT_EQ(form.Combo.listIndex(), 1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(changes, 0);
  // Index 7 is outside the two entries, so pick returns before touching anything or running Click.
  form.Combo.pick(7);  // no such entry
  EXPECT_EQ(clicks, 1);
}

TEST(Controls, DropDownListSelectsOnlyItsEntriesAndHasNoChange) {
  TestForm form;
  int changes = 0, clicks = 0;
  form.List.Change = [&] { ++changes; };
  form.List.Click = [&] { ++clicks; };
  form.List.addItem("48");
  form.List.addItem("64");
  form.List.setText("64");
  EXPECT_EQ(form.List.text(), "64");
  EXPECT_EQ(clicks, 1);
  // "65" is not an entry, so setText returns early: the text stays "64" and no Click runs.
  form.List.setText("65");
  EXPECT_EQ(form.List.text(), "64");
  EXPECT_EQ(clicks, 1);
  // clear empties the text only for a DropDownList, and it resets the list index to -1 for every
  // kind.
  form.List.clear();
  EXPECT_EQ(form.List.text(), "");
  EXPECT_EQ(form.List.listIndex(), -1);
  EXPECT_EQ(changes, 0);
}

TEST(Controls, KeyPressRunsBeforeTheCharacterAndCanDiscardIt) {
  TestForm form;
  std::vector<std::string> textAtKeyPress;
  form.Text.KeyPress = [&](int& key) {
    textAtKeyPress.push_back(form.Text.text());
    if (key == 'x') key = 0;
  };
  // Traced: 'a' gives "a"; 'x' is set to 0 and discarded; 'b' gives "ab"; backspace gives "a"; 'c'
  // gives "ac". KeyPress sees the text before each key: "", "a", "a", "ab", "a".
  for (const int key : {int{'a'}, int{'x'}, int{'b'}, toolkit::kBackspace, int{'c'}}) form.Text.type(key);
  EXPECT_EQ(form.Text.text(), "ac");
  EXPECT_EQ(textAtKeyPress, (std::vector<std::string>{"", "a", "a", "ab", "a"}));
}

TEST(Controls, DisabledButtonIgnoresClicks) {
  TestForm form;
  int clicks = 0;
  form.Button.Click = [&] { ++clicks; };
  form.Button.click();
  form.Button.setEnabled(false);
  form.Button.click();
  EXPECT_EQ(clicks, 1);
}

TEST(Controls, SelectingAnOptionClearsTheOthersOfItsGroupOnly) {
  TestForm form;
  // OptOther has an empty container, so selecting OptA and then OptB leaves it selected. Selecting
  // OptB clears only OptA.
  form.OptOther.select();
  form.OptA.select();
  form.OptB.select();
  EXPECT_FALSE(form.OptA.selected());
  EXPECT_TRUE(form.OptB.selected());
  EXPECT_TRUE(form.OptOther.selected());
}

TEST(Controls, FormFindsControlsByName) {
  TestForm form;
  EXPECT_EQ(form.find("Combo"), &form.Combo);
  EXPECT_EQ(form.find("Nothing"), nullptr);
}

}  // namespace
