// The FIFO dialog of `quenta`: its procedures work on the state record and
// the plain-value controls of its form.
#pragma once

#include <string>

#include "fifodialog/fifo_dialog_state.h"
#include "fifodialog/fifo_form.h"
#include "toolkit/dialog.h"
#include "toolkit/platform.h"

namespace fifodialog {

class FifoDialog : public toolkit::Dialog {
 public:
  explicit FifoDialog(toolkit::Platform& platform);

  toolkit::Form& form() override { return Form; }
  void Form_Load() override;
  toolkit::SnapshotObject StateSnapshot() const override;
  std::string AppTitle() const override { return "quenta"; }

  void FillDepthPowerTable();
  void TxtComponentName_Change();
  void TxtComponentName_KeyPress(int& keyAscii);
  void CboDataWidth_Change();
  void CboDataWidth_Click();
  void CboDataWidth_KeyPress(int& keyAscii);
  void CboMemoryDepth_Change();
  void CboMemoryDepth_Click();
  void CmdGenerate_Click();
  void CmdCancel_Click();

  FifoDialogState State;
  FifoForm Form;

 private:
  toolkit::Platform& platform_;
};

}  // namespace fifodialog
