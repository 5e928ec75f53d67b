// The window of the memory dialog, identical in the three programs but for
// its name and caption.
#pragma once

#include "memorymodel/memory_variant.h"
#include "toolkit/controls.h"

namespace memorymodel {

class MemoryForm : public toolkit::Form {
 public:
  explicit MemoryForm(const MemoryVariant& variant);

  toolkit::Control& Frame1;
  toolkit::Control& LblComponentName;
  toolkit::Control& TxtComponentName;
  toolkit::Control& LblDepthPower;
  toolkit::Control& CboAddressWidth;
  toolkit::Control& LabelDepth;
  toolkit::Control& CboDepth;
  toolkit::Control& LblDataWidth;
  toolkit::Control& CboDataWidth;
  toolkit::Control& FrameInitValues;
  toolkit::Control& CmdLoadInitValues;
  toolkit::Control& CmdShowInitValues;
  toolkit::Control& FrameWarning;
  toolkit::Control& LabelCoeFile;
  toolkit::Control& LblFilename;
  toolkit::Control& CmdGenerate;
  toolkit::Control& CmdCancel;
};

}  // namespace memorymodel
