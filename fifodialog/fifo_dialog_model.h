// The FIFO dialog of quenta: everything its procedures work on.
#pragma once

#include <string>

#include "fifodialog/fifo_dialog_state.h"
#include "fifodialog/fifo_form.h"
#include "toolkit/platform.h"

namespace fifodialog {

// The title of every box that names no title of its own: the program's name.
inline const std::string kAppTitle = "quenta";

struct FifoDialogModel {
  explicit FifoDialogModel(toolkit::Platform& p) : platform(p) {}

  toolkit::Platform& platform;
  FifoDialogState state;
  FifoForm form;
};

}  // namespace fifodialog
