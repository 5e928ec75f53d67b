/*
 * Ends the FIFO dialog by generating or by cancelling. Each way writes a hand-off file at the
 * state's args path and ends the program with Done only when that write succeeds; otherwise the
 * dialog stays open.
 */
#include "fifodialog/generate_cancel.h"

#include <string>

#include "rules/field_rules.h"
#include "rules/generate_messages.h"
#include "rules/handoff_file.h"

namespace fifodialog {

void CmdGenerate_Click(FifoDialogModel& dialog) {
  const auto& state = dialog.state;
  std::string message = rules::ComponentNameFailure(state.ComponentName, state.ReservedName);
  const std::string width = rules::WidthFailure(state.DataWidth, "data width", state.MinDataWidth, state.MaxDataWidth);
  // The width failure joins the name failure, so one box lists both.
  if (!width.empty()) rules::AddFailure(message, width);
  if (!message.empty()) {
    dialog.platform.MessageBox("Error: FIFO", message);
    return;
  }
  const auto lines = rules::FifoGenerateLines(state.ComponentName, state.DataWidth, state.MemoryDepth,
                                              state.MemoryDepthPower, dialog.form.OptSinglePortRAM.selected());
  if (!rules::WriteHandOffFile(dialog.platform, kAppTitle, state.ArgsFilePath, lines)) return;
  dialog.platform.EndProgram(toolkit::ExitStatus::Done);
}

void CmdCancel_Click(FifoDialogModel& dialog) {
  if (!rules::WriteCancelledFile(dialog.platform, kAppTitle, dialog.state.ArgsFilePath)) return;
  dialog.platform.EndProgram(toolkit::ExitStatus::Done);
}

}  // namespace fifodialog
