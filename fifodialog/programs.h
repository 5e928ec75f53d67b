// The program that opens the FIFO dialog: quenta.
#pragma once

#include <vector>

#include "toolkit/dialog.h"

namespace fifodialog {

const std::vector<toolkit::DialogProgram>& Programs();

}  // namespace fifodialog
