#include "fifodialog/fifo_dialog.h"

#include "fifodialog/field_handlers.h"
#include "fifodialog/form_load.h"
#include "fifodialog/generate_cancel.h"

namespace fifodialog {

FifoDialog::FifoDialog(toolkit::Platform& p) : FifoDialogModel(p) {
  FifoDialogModel& m = *this;
  Form.TxtComponentName.Change = [&m] { TxtComponentName_Change(m); };
  Form.TxtComponentName.KeyPress = [&m](int& keyAscii) { TxtComponentName_KeyPress(m, keyAscii); };
  Form.CboDataWidth.Change = [&m] { CboDataWidth_Change(m); };
  Form.CboDataWidth.Click = [&m] { CboDataWidth_Click(m); };
  Form.CboDataWidth.KeyPress = [&m](int& keyAscii) { CboDataWidth_KeyPress(m, keyAscii); };
  Form.CboMemoryDepth.Change = [&m] { CboMemoryDepth_Change(m); };
  Form.CboMemoryDepth.Click = [&m] { CboMemoryDepth_Click(m); };
  Form.CmdGenerate.Click = [&m] { CmdGenerate_Click(m); };
  Form.CmdCancel.Click = [&m] { CmdCancel_Click(m); };
}

void FifoDialog::Form_Load() { fifodialog::Form_Load(*this); }

toolkit::SnapshotObject FifoDialog::StateSnapshot() const {
  return {
      {"ComponentName", State.ComponentName},
      {"MemoryDepth", State.MemoryDepth},
      {"MemoryDepthPower", State.MemoryDepthPower},
      {"DataWidth", State.DataWidth},
      {"ArgsFilePath", State.ArgsFilePath},
      {"MaxDepth", State.MaxDepth},
      {"MinDepth", State.MinDepth},
      {"MaxDataWidth", State.MaxDataWidth},
      {"MinDataWidth", State.MinDataWidth},
      {"ErrorColor", State.ErrorColor},
      {"NormalColor", State.NormalColor},
      {"ReservedName", State.ReservedName},
      {"DepthPowerTable", toolkit::SnapshotArrayOf(State.DepthPowerTable)},
  };
}

}  // namespace fifodialog
