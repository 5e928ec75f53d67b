/*
 * Wires the FIFO dialog for the front ends. The constructor binds each form event to its handler
 * through lambdas that hold a reference to this dialog's model. BatchActions lists the
 * command-line actions, with the shared rules building the name, depth and width actions.
 * Form_Load delegates start-up, and StateSnapshot exports the state fields under their own names.
 */
#include "fifodialog/fifo_dialog.h"

#include "fifodialog/field_handlers.h"
#include "fifodialog/form_load.h"
#include "fifodialog/generate_cancel.h"
#include "rules/batch_actions.h"

namespace fifodialog {

FifoDialog::FifoDialog(toolkit::Platform& platform) : model_(platform) {
  FifoDialogModel& m = model_;
  FifoForm& form = m.form;
  // The lambdas capture m by reference, so they act on model_ of this very object.
  form.TxtComponentName.Change = [&m] { TxtComponentName_Change(m); };
  form.TxtComponentName.KeyPress = [&m](int& keyAscii) { TxtComponentName_KeyPress(m, keyAscii); };
  form.CboDataWidth.Change = [&m] { CboDataWidth_Change(m); };
  form.CboDataWidth.Click = [&m] { CboDataWidth_Click(m); };
  form.CboDataWidth.KeyPress = [&m](int& keyAscii) { CboDataWidth_KeyPress(m, keyAscii); };
  form.CboMemoryDepth.Change = [&m] { CboMemoryDepth_Change(m); };
  form.CboMemoryDepth.Click = [&m] { CboMemoryDepth_Click(m); };
  form.CmdGenerate.Click = [&m] { CmdGenerate_Click(m); };
  form.CmdCancel.Click = [&m] { CmdCancel_Click(m); };
}

std::vector<toolkit::BatchAction> FifoDialog::BatchActions() const {
  using Effect = toolkit::BatchAction::Effect;
  // The two port options each select their radio button, and their empty second field is left
  // blank.
  return {
      rules::ComponentNameAction("TxtComponentName"),
      rules::DepthAction("CboMemoryDepth"),
      rules::DataWidthAction("CboDataWidth"),
      {"dual-port", "", "Selects Dual Port RAM.", "OptDualPortRAM", Effect::Select},
      {"single-port", "", "Selects Single Port RAM.", "OptSinglePortRAM", Effect::Select},
  };
}

void FifoDialog::Form_Load() {
  // The namespace qualification reaches the free function; unqualified, the name would resolve to
  // this member itself.
  fifodialog::Form_Load(model_);
}

toolkit::SnapshotObject FifoDialog::StateSnapshot() const {
  const FifoDialogState& state = model_.state;
  // The depth power table is exported as a snapshot array.
  return {
      {"ComponentName", state.ComponentName},
      {"MemoryDepth", state.MemoryDepth},
      {"MemoryDepthPower", state.MemoryDepthPower},
      {"DataWidth", state.DataWidth},
      {"ArgsFilePath", state.ArgsFilePath},
      {"MaxDepth", state.MaxDepth},
      {"MinDepth", state.MinDepth},
      {"MaxDataWidth", state.MaxDataWidth},
      {"MinDataWidth", state.MinDataWidth},
      {"ErrorColor", state.ErrorColor},
      {"NormalColor", state.NormalColor},
      {"ReservedName", state.ReservedName},
      {"DepthPowerTable", toolkit::SnapshotArrayOf(state.DepthPowerTable)},
  };
}

}  // namespace fifodialog
