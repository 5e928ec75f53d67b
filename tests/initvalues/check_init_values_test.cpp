/*
 * Tests CheckInitValues, which judges each stored init value within the dialog's depth against the
 * data width. It writes " *" into the mark of each value that does not fit and an empty mark into
 * each value that does, returns 1 when all values fit and 0 otherwise, and turns the warning frame
 * light gray or red to match. The table test sets the radix and sign flags, the data width text
 * and a few slots on a fresh dialog. It then checks the result, all 32 marks of the default depth,
 * the mark at slot 32 and the frame colour.
 */
#include "initvalues/check_init_values.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "tests/memdialog/started_dialog.h"

namespace {

using memtest::StartedDialog;
using Slots = std::map<int, std::string>;  // slot (from 0) -> text

// One scenario. Flags left unset stand for a dialog before any load. result is the expected return
// of the check, and marks holds only the slots expected to carry " *".
struct Case {
  std::string what;
  std::optional<bool> radixIsHex, valuesSigned;
  std::string dataWidth;
  Slots values;
  int result;
  Slots marks;  // every other slot within the depth is unmarked
};

TEST(CheckInitValues, JudgesEveryValueWithinTheDepthAgainstTheDataWidth) {
  const auto unset = std::nullopt;
  // Worked limits: signed width 2 accepts -2 through 1, so 2 and -3 are marked. Width "9.5"
  // becomes 10 bits, so 3FF (1023) fits and 400 (1024) does not. Width "40" is judged at 31 bits,
  // so 2147483647 fits and 2147483648 does not.
  const Case cases[] = {
      {"all zeros before any load", unset, unset, "2", {}, 1, {}},
      {"hex at the limit", true, false, "8", {{0, "FF"}, {1, "100"}}, 0, {{1, " *"}}},
      {"unsigned at the limit", false, false, "8", {{0, "255"}, {1, "256"}, {2, "1000"}}, 0, {{1, " *"}, {2, " *"}}},
      {"unset flags judge as unsigned", unset, unset, "8", {{0, "255"}, {1, "256"}}, 0, {{1, " *"}}},
      {"signed at the limits",
       false,
       true,
       "8",
       {{0, "127"}, {1, "-128"}, {2, "128"}, {3, "-129"}},
       0,
       {{2, " *"}, {3, " *"}}},
      {"signed at width 2", false, true, "2", {{0, "1"}, {1, "-2"}, {2, "2"}, {3, "-3"}}, 0, {{2, " *"}, {3, " *"}}},
      {"signed is ignored for hex", true, true, "8", {{0, "FF"}}, 1, {}},
      {"40 judges at 31 bits", false, false, "40", {{0, "2147483647"}, {1, "2147483648"}}, 0, {{1, " *"}}},
      {"an empty width judges at 2 bits", false, false, "", {{0, "3"}, {1, "4"}}, 0, {{1, " *"}}},
      {"1 judges at 2 bits", false, false, "1", {{0, "3"}, {1, "4"}}, 0, {{1, " *"}}},
      {"letters judge at 2 bits", false, false, "x9", {{0, "3"}, {1, "4"}}, 0, {{1, " *"}}},
      {"a half rounds to even", true, false, "9.5", {{0, "3FF"}, {1, "400"}}, 0, {{1, " *"}}},
      {"the last slot of the depth", false, false, "8", {{31, "256"}, {32, "256"}}, 0, {{31, " *"}}},
  };
  for (const auto& c : cases) {
    // A fresh dialog per case keeps marks and flags from one case out of the next; its default
    // depth is 32.
    StartedDialog d;
    auto& state = d.state();
    state.RadixIsHex = c.radixIsHex;
    state.ValuesSigned = c.valuesSigned;
    for (const auto& [slot, text] : c.values) state.InitValues[static_cast<std::size_t>(slot)] = text;
    d.form().CboDataWidth.setText(c.dataWidth);
    EXPECT_EQ(initvalues::CheckInitValues(d.model()), c.result) << c.what;
    // Every slot of the depth is checked, not only the marked ones, so a stray mark on a value
    // that fits also fails the case.
    for (int slot = 0; slot < 32; ++slot) {
      const auto mark = c.marks.find(slot);
      EXPECT_EQ(state.InitValueMarks[static_cast<std::size_t>(slot)], mark == c.marks.end() ? "" : mark->second)
          << c.what << " slot " << slot;
    }
    EXPECT_EQ(state.InitValueMarks[32], "") << c.what;  // above the depth of 32
    // The frame follows the result: light gray only when everything fits, red otherwise.
    EXPECT_EQ(d.form().FrameWarning.backColor(), c.result == 1 ? toolkit::kLightGray : toolkit::kRed) << c.what;
  }
}

TEST(CheckInitValues, MarksAboveTheDepthStayAsAnEarlierCheckLeftThem) {
  StartedDialog d;
  auto& state = d.state();
  state.InitValues[2] = "300";
  state.InitValues[19] = "300";
  // At the default depth of 32 and width 8, 300 is too wide in both slot 2 and slot 19, so both
  // are marked.
  EXPECT_EQ(initvalues::CheckInitValues(d.model()), 0);
  state.InitValues[2] = "3";
  state.InitValues[19] = "3";
  // Address width 4 gives depth 16, so slot 19 now lies outside the depth, its stale mark is kept
  // and the check passes.
  d.form().CboAddressWidth.setText("4");
  EXPECT_EQ(initvalues::CheckInitValues(d.model()), 1);
  EXPECT_EQ(state.InitValueMarks[2], "");
  EXPECT_EQ(state.InitValueMarks[19], " *");
}

TEST(CheckInitValues, DoesNotStopAtTheFirstTooWideValue) {
  StartedDialog d;
  auto& state = d.state();
  // Address width 8 gives depth 256, so slot 249 is within the depth, and both 256 and 999 exceed
  // 8 bits.
  d.form().CboAddressWidth.setText("8");
  state.InitValues[2] = "256";
  state.InitValues[249] = "999";
  EXPECT_EQ(initvalues::CheckInitValues(d.model()), 0);
  EXPECT_EQ(state.InitValueMarks[2], " *");
  EXPECT_EQ(state.InitValueMarks[249], " *");
}

TEST(CheckInitValues, WithoutADepthFailsAndTouchesNoMark) {
  StartedDialog d;
  auto& state = d.state();
  state.InitValues[0] = "300";
  EXPECT_EQ(initvalues::CheckInitValues(d.model()), 0);
  state.InitValues[0] = "0";
  // Emptying the address width leaves Depth as "---", so the second check fails without judging
  // slot 0, and the mark from the first check stays although the value is now 0.
  d.form().CboAddressWidth.setText("");
  EXPECT_EQ(state.Depth, "---");
  EXPECT_EQ(initvalues::CheckInitValues(d.model()), 0);
  EXPECT_EQ(state.InitValueMarks[0], " *");
  EXPECT_EQ(d.form().FrameWarning.backColor(), toolkit::kRed);
}

}  // namespace
