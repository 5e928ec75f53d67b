// The state record of the memory dialog of brelt, twinox and clavo.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "rules/width_tables.h"
#include "toolkit/controls.h"

namespace memorymodel {

inline constexpr std::size_t kInitValueSlots = 256;

// One per running program. Before start-up every text is empty, every flag
// false and every number 0. Slot i of the tables (counted from 0) belongs to
// memory address i.
struct MemoryDialogState {
  std::string ComponentName;
  std::string AddressWidth;
  std::string DataWidth;
  std::string Depth;
  std::string ArgsFilePath;
  int MaxAddressWidth = 0;
  int MinAddressWidth = 0;
  int MaxDataWidth = 0;
  int MinDataWidth = 0;
  toolkit::Color ErrorColor = 0;
  toolkit::Color NormalColor = 0;
  toolkit::Color GrayColor = 0;
  std::string ReservedName;
  std::array<std::string, kInitValueSlots> InitValues;
  std::array<std::string, kInitValueSlots> InitValueMarks;  // "" or " *"
  bool InitValuesLoaded = false;
  rules::WidthTables WidthTables;
  std::string FileComponentName;
  std::string FileAddressWidth;
  std::string FileDataWidth;
  std::string FileDepth;
  std::string CoeFileName;
  std::optional<bool> RadixIsHex;    // unset until a file is loaded; unset counts as false
  std::optional<bool> ValuesSigned;  // likewise
};

}  // namespace memorymodel
