// The FIFO dialog of quenta as the front ends see it: its model with every
// control event of the form wired to its procedure.
#pragma once

#include <string>
#include <vector>

#include "fifodialog/fifo_dialog_model.h"
#include "toolkit/dialog.h"
#include "toolkit/platform.h"

namespace fifodialog {

class FifoDialog : public toolkit::Dialog {
 public:
  explicit FifoDialog(toolkit::Platform& platform);

  toolkit::Form& form() override { return model_.form; }
  void Form_Load() override;
  toolkit::SnapshotObject StateSnapshot() const override;
  std::string AppTitle() const override { return kAppTitle; }
  std::vector<toolkit::BatchAction> BatchActions() const override;

  FifoDialogModel& model() { return model_; }
  const FifoDialogModel& model() const { return model_; }

 private:
  FifoDialogModel model_;
};

}  // namespace fifodialog
