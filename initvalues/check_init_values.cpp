/*
 * Judges the loaded values within the depth against the data-width box. CheckWidth turns the box
 * text into a whole width within the dialog's bounds. Fits compares one value to the limit that
 * the state's width tables give for the loaded radix. CheckInitValues marks each failing slot with
 * " *" and colours the warning frame by the result.
 */
#include "initvalues/check_init_values.h"

#include <cmath>

#include "memorymodel/depth_list.h"
#include "memorymodel/loaded_radix.h"
#include "rules/depth_lists.h"
#include "rules/field_rules.h"

namespace initvalues {

namespace {

// The width the values are judged against: the box's number clamped to the
// data-width bounds, a fraction rounded half to even.
int CheckWidth(const memorymodel::MemoryDialogModel& dialog) {
  const auto& state = dialog.state;
  double width = rules::LeadingNumberValue(dialog.form.CboDataWidth.text());
  // Clamped before rounding: a box of "40" with a maximum of 32 gives 32, and 12.5 becomes 12
  // under the default rounding mode.
  if (width > state.MaxDataWidth) width = state.MaxDataWidth;
  if (width < state.MinDataWidth) width = state.MinDataWidth;
  return static_cast<int>(std::nearbyint(width));
}

bool Fits(const memorymodel::MemoryDialogState& state, std::string value, int width) {
  const auto& tables = state.WidthTables;
  switch (memorymodel::LoadedRadix(state)) {
    case memorymodel::Radix::Hex:
    case memorymodel::Radix::UnsignedHex:
      return rules::FitsLimit(value, tables.hexDigitCount(width), tables.hexMaxValue(width));
    case memorymodel::Radix::SignedDecimal: {
      auto sign = rules::Sign::Positive;
      // The minus sign selects the negative limit and is removed, so only the digits are compared
      // with it.
      if (!value.empty() && value.front() == '-') {
        value.erase(0, 1);
        sign = rules::Sign::Negative;
      }
      return rules::FitsLimit(value, tables.signedLimitDigits(sign, width), tables.signedLimit(sign, width));
    }
    case memorymodel::Radix::UnsignedDecimal:
      // Unsigned decimal falls through to the unsigned limits below.
      break;
  }
  return rules::FitsLimit(value, tables.unsignedMaxDigits(width), tables.unsignedMaxValue(width));
}

}  // namespace

int CheckInitValues(memorymodel::MemoryDialogModel& dialog) {
  auto& state = dialog.state;
  int result = 1;
  const int width = CheckWidth(dialog);
  // With no depth no slot is re-marked and the frame turns to the error colour.
  if (state.Depth == memorymodel::kNoDepth) {
    result = 0;
  } else {
    // Expects InitValues and InitValueMarks to hold at least this many slots.
    const int depth = rules::DepthCount(state.Depth);
    for (int slot = 0; slot < depth; ++slot) {
      // Cleared first, so a value that now fits loses an old mark.
      state.InitValueMarks[slot] = "";
      if (!Fits(state, state.InitValues[slot], width)) {
        state.InitValueMarks[slot] = " *";
        result = 0;
      }
    }
  }
  dialog.form.FrameWarning.setBackColor(result == 1 ? state.GrayColor : state.ErrorColor);
  return result;
}

}  // namespace initvalues
