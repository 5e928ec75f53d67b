// The FIFO dialog of quenta as the front ends see it: its model with every
// control event of the form wired to its procedure.
#pragma once

#include <string>

#include "fifodialog/fifo_dialog_model.h"
#include "toolkit/dialog.h"
#include "toolkit/platform.h"

namespace fifodialog {

class FifoDialog : public toolkit::Dialog, public FifoDialogModel {
 public:
  explicit FifoDialog(toolkit::Platform& p);

  toolkit::Form& form() override { return Form; }
  void Form_Load() override;
  toolkit::SnapshotObject StateSnapshot() const override;
  std::string AppTitle() const override { return kAppTitle; }
};

}  // namespace fifodialog
