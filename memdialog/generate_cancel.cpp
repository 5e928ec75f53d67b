/*
 * Ends the dialog for the host. Generate judges the fields again and gathers every failure into
 * one message, with no early stop; it writes the hand-off lines only when none was found. Cancel
 * writes the cancel marker. Either ends the program only when its file was written; otherwise the
 * dialog stays open.
 */
#include "memdialog/generate_cancel.h"

#include <cmath>

#include "initvalues/check_init_values.h"
#include "memorymodel/depth_list.h"
#include "rules/field_rules.h"
#include "rules/generate_messages.h"
#include "rules/handoff_file.h"
#include "rules/number_text.h"

namespace memdialog {

using memorymodel::kInitValueSlots;
using memorymodel::MemoryDialogModel;
using memorymodel::MemoryDialogState;

namespace {

void AddIfFailed(std::string& message, const std::string& failure) {
  // The rules' width check returns an empty text when it finds nothing, so an empty text adds no
  // failure.
  if (!failure.empty()) rules::AddFailure(message, failure);
}

std::string AddressWidthFailure(const MemoryDialogState& state) {
  const auto failure =
      rules::WidthFailure(state.AddressWidth, "address width", state.MinAddressWidth, state.MaxAddressWidth);
  // The rules' own failure text is returned first; the usable-width test only catches what passes
  // the rule.
  if (!failure.empty()) return failure;
  // A pasted "4.5" or "5x" passes the width rule but is refused like a width out of range.
  if (!memorymodel::IsUsableAddressWidth(state.AddressWidth, state.MinAddressWidth, state.MaxAddressWidth)) {
    return rules::IllegalWidthFailure("address width", state.MinAddressWidth, state.MaxAddressWidth);
  }
  return "";
}

// The text written for each address: hexadecimal values as unsigned decimal
// of the data width, decimal values as they stand.
std::array<std::string, kInitValueSlots> ValueTexts(const MemoryDialogState& state) {
  // A radix that was never set counts as decimal, so the values are written as they are stored.
  if (!state.RadixIsHex.value_or(false)) return state.InitValues;
  // The data width is taken from its leading number, rounded to the nearest integer, so "8" gives
  // 8.
  const int width = static_cast<int>(std::nearbyint(rules::LeadingNumberValue(state.DataWidth)));
  std::array<std::string, kInitValueSlots> texts;
  for (std::size_t slot = 0; slot < kInitValueSlots; ++slot) {
    texts[slot] = rules::ConvertHexToDecimal(state.InitValues[slot], width, false);
  }
  return texts;
}

}  // namespace

void CmdGenerate_Click(MemoryDialogModel& dialog) {
  const auto& state = dialog.state;
  std::string message;
  AddIfFailed(message, rules::ComponentNameFailure(state.ComponentName, state.ReservedName));
  AddIfFailed(message, AddressWidthFailure(state));
  AddIfFailed(message, rules::WidthFailure(state.DataWidth, "data width", state.MinDataWidth, state.MaxDataWidth));
  // Only variants that require init values refuse a dialog with none loaded.
  if (dialog.variant.InitValuesRequired && !state.InitValuesLoaded) {
    rules::AddFailure(message, "no initialization values read from a .coe file");
  }
  // The width check runs even when other fields already failed, and a zero result counts as one
  // more failure.
  if (initvalues::CheckInitValues(dialog) == 0) rules::AddFailure(message, "errors in initialization values");
  if (!message.empty()) {
    dialog.platform.MessageBox(dialog.variant.ErrorTitle, message);
    return;
  }
  const auto lines = rules::MemoryGenerateLines(state.ComponentName, state.DataWidth, state.Depth, state.AddressWidth,
                                                ValueTexts(state));
  // When the hand-off file cannot be written, the program does not end and the dialog stays open.
  if (!rules::WriteHandOffFile(dialog.platform, dialog.variant.AppTitle, state.ArgsFilePath, lines)) return;
  dialog.platform.EndProgram(toolkit::ExitStatus::Done);
}

void CmdCancel_Click(MemoryDialogModel& dialog) {
  const auto& state = dialog.state;
  if (!rules::WriteCancelledFile(dialog.platform, dialog.variant.AppTitle, state.ArgsFilePath)) return;
  dialog.platform.EndProgram(toolkit::ExitStatus::Done);
}

}  // namespace memdialog
