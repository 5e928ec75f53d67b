// The state record of the FIFO dialog.
#pragma once

#include <array>
#include <string>

#include "toolkit/controls.h"

namespace fifodialog {

struct FifoDialogState {
  std::string ComponentName;
  std::string MemoryDepth;
  int MemoryDepthPower = 0;
  std::string DataWidth;
  std::string ArgsFilePath;
  int MaxDepth = 0;
  int MinDepth = 0;
  int MaxDataWidth = 0;
  int MinDataWidth = 0;
  toolkit::Color ErrorColor = 0;
  toolkit::Color NormalColor = 0;
  std::string ReservedName;
  std::array<int, 16> DepthPowerTable{};  // entry k (1..16) at index k - 1
};

}  // namespace fifodialog
