// The programs that open the memory dialog: one for each memory variant,
// named after it (brelt, twinox, clavo).
#pragma once

#include <vector>

#include "toolkit/dialog.h"

namespace memdialog {

const std::vector<toolkit::DialogProgram>& Programs();

}  // namespace memdialog
