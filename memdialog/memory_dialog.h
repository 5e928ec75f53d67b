// The memory dialog of brelt, twinox and clavo as the front ends see it:
// the form with every control event wired to its procedure.
#pragma once

#include <string>
#include <vector>

#include "memorymodel/memory_dialog_model.h"
#include "toolkit/dialog.h"
#include "toolkit/platform.h"

namespace memdialog {

class MemoryDialog : public toolkit::Dialog {
 public:
  MemoryDialog(const memorymodel::MemoryVariant& variant, toolkit::Platform& platform);

  toolkit::Form& form() override { return model_.form; }
  void Form_Load() override;
  toolkit::SnapshotObject StateSnapshot() const override;
  std::string AppTitle() const override { return model_.variant.AppTitle; }
  std::vector<toolkit::BatchAction> BatchActions() const override;

  memorymodel::MemoryDialogModel& model() { return model_; }
  const memorymodel::MemoryDialogModel& model() const { return model_; }

 private:
  memorymodel::MemoryDialogModel model_;
};

}  // namespace memdialog
