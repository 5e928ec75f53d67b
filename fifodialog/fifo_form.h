// The window of the FIFO dialog and its controls.
#pragma once

#include "toolkit/controls.h"

namespace fifodialog {

class FifoForm : public toolkit::Form {
 public:
  FifoForm();

  toolkit::Control& Frame1;
  toolkit::Control& LblComponentName;
  toolkit::Control& TxtComponentName;
  toolkit::Control& LblDataWidth;
  toolkit::Control& CboDataWidth;
  toolkit::Control& LblFifoDepth;
  // Form_Load lists the depths 16 through 256 in steps of 16 and shows the second, 32.
  toolkit::Control& CboMemoryDepth;
  toolkit::Control& FrmInternalMemory;
  // Form_Load selects it, and CmdGenerate_Click passes whether it is selected into the generated
  // lines.
  toolkit::Control& OptSinglePortRAM;
  toolkit::Control& OptDualPortRAM;
  toolkit::Control& Label1;
  toolkit::Control& CmdGenerate;
  toolkit::Control& CmdCancel;
};

}  // namespace fifodialog
