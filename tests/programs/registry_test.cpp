// The registry holds every program that CMake builds, each opens the dialog
// that bears its name, and every batch action a dialog declares works on a
// control of its form that can do what the action does.
#include "programs/registry.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/support/recording_platform.h"

namespace {

using Effect = toolkit::BatchAction::Effect;
using Kind = toolkit::ControlKind;

std::vector<std::string> Split(const std::string& list) {
  std::vector<std::string> names;
  std::istringstream in(list);
  for (std::string name; std::getline(in, name, ',');) names.push_back(name);
  return names;
}

bool CanDo(Effect effect, Kind kind) {
  switch (effect) {
    case Effect::SetText:
      return kind == Kind::TextBox || kind == Kind::ComboBox;
    case Effect::PickEntry:
      return kind == Kind::ComboBox || kind == Kind::DropDownList;
    case Effect::Select:
      return kind == Kind::OptionButton;
    case Effect::LoadFile:
    case Effect::Click:
      return kind == Kind::CommandButton;
  }
  return false;
}

TEST(Registry, HoldsTheProgramsThatCMakeBuildsInTheirOrder) {
  std::vector<std::string> names;
  for (const toolkit::DialogProgram& program : programs::Registry()) names.push_back(program.name);
  EXPECT_EQ(names, Split(DIALOG_PROGRAMS));
}

TEST(Registry, EachProgramOpensItsDialogWithActionsOnControlsThatCanDoThem) {
  for (const toolkit::DialogProgram& program : programs::Registry()) {
    SCOPED_TRACE(program.name);
    testsupport::RecordingPlatform platform;
    const auto dialog = program.makeDialog(platform);
    EXPECT_EQ(dialog->AppTitle(), program.name);
    const auto actions = dialog->BatchActions();
    EXPECT_FALSE(actions.empty());
    for (const toolkit::BatchAction& action : actions) {
      SCOPED_TRACE(action.option);
      const toolkit::Control* control = dialog->form().find(action.control);
      ASSERT_NE(control, nullptr);
      EXPECT_TRUE(CanDo(action.effect, control->definition().kind));
      // A value is named in --help exactly when the action takes one.
      EXPECT_EQ(action.valueName.empty(), action.effect == Effect::Select || action.effect == Effect::Click);
    }
  }
}

}  // namespace
