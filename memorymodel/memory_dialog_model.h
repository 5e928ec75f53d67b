// The memory dialog of brelt, twinox and clavo: everything its procedures work
// on. Data only; the procedures live in initvalues/ and memdialog/.
#pragma once

#include "memorymodel/memory_dialog_state.h"
#include "memorymodel/memory_form.h"
#include "memorymodel/memory_variant.h"
#include "toolkit/platform.h"

namespace memorymodel {

struct MemoryDialogModel {
  MemoryDialogModel(const MemoryVariant& v, toolkit::Platform& p) : variant(v), platform(p), form(v) {}

  const MemoryVariant& variant;
  toolkit::Platform& platform;
  MemoryDialogState state;
  MemoryForm form;
};

}  // namespace memorymodel
