/*
 * Builds the dialog around its model and wires each control event to the free procedures that
 * change the model. The depth list gets only Change and Click, with no key filter. Form_Load and
 * the batch actions come from those procedures, and StateSnapshot exports every state field and
 * width table by name. The handlers capture the model by reference.
 */
#include "memdialog/memory_dialog.h"

#include "initvalues/init_values_listing.h"
#include "initvalues/load_init_values.h"
#include "memdialog/field_handlers.h"
#include "memdialog/form_load.h"
#include "memdialog/generate_cancel.h"

namespace memdialog {

MemoryDialog::MemoryDialog(const memorymodel::MemoryVariant& variant, toolkit::Platform& platform)
    : model_(variant, platform) {
  auto& form = model_.form;
  auto& m = model_;
  // Each handler holds a reference to this object's model_, so the dialog must stay at its address
  // while its form is in use.
  form.TxtComponentName.Change = [&m] { TxtComponentName_Change(m); };
  form.TxtComponentName.KeyPress = [&m](int& keyAscii) { TxtComponentName_KeyPress(m, keyAscii); };
  form.CboAddressWidth.Change = [&m] { CboAddressWidth_Change(m); };
  form.CboAddressWidth.Click = [&m] { CboAddressWidth_Click(m); };
  form.CboAddressWidth.KeyPress = [&m](int& keyAscii) { CboAddressWidth_KeyPress(m, keyAscii); };
  // The depth list gets no KeyPress handler: its text is only set by choosing an entry or by
  // SetupGoodDepth.
  form.CboDepth.Change = [&m] { CboDepth_Change(m); };
  form.CboDepth.Click = [&m] { CboDepth_Click(m); };
  form.CboDataWidth.Change = [&m] { CboDataWidth_Change(m); };
  form.CboDataWidth.Click = [&m] { CboDataWidth_Click(m); };
  form.CboDataWidth.KeyPress = [&m](int& keyAscii) { CboDataWidth_KeyPress(m, keyAscii); };
  // The button uses the default reader, which picks the format by the file's extension.
  form.CmdLoadInitValues.Click = [&m] { initvalues::CmdLoadInitValues_Click(m); };
  form.CmdShowInitValues.Click = [&m] { initvalues::CmdShowInitValues_Click(m); };
  form.CmdGenerate.Click = [&m] { CmdGenerate_Click(m); };
  form.CmdCancel.Click = [&m] { CmdCancel_Click(m); };
}

// Must run after the constructor, since Form_Load sets fields whose change handlers are wired
// above.
void MemoryDialog::Form_Load() {
  memdialog::Form_Load(model_);
}

toolkit::SnapshotObject MemoryDialog::StateSnapshot() const {
  using toolkit::SnapshotArrayOf;
  using toolkit::SnapshotValue;
  const auto& s = model_.state;
  const auto& t = s.WidthTables;
  // An unset optional shows as null, so "not yet known" stays apart from false.
  const auto unsetOrFlag = [](const std::optional<bool>& flag) {
    return flag ? SnapshotValue(*flag) : SnapshotValue(nullptr);
  };
  // The keys are the state fields' own names, with the width tables listed flat beside them.
  return {
      {"ComponentName", s.ComponentName},
      {"AddressWidth", s.AddressWidth},
      {"DataWidth", s.DataWidth},
      {"Depth", s.Depth},
      {"ArgsFilePath", s.ArgsFilePath},
      {"MaxAddressWidth", s.MaxAddressWidth},
      {"MinAddressWidth", s.MinAddressWidth},
      {"MaxDataWidth", s.MaxDataWidth},
      {"MinDataWidth", s.MinDataWidth},
      {"ErrorColor", s.ErrorColor},
      {"NormalColor", s.NormalColor},
      {"GrayColor", s.GrayColor},
      {"ReservedName", s.ReservedName},
      {"InitValues", SnapshotArrayOf(s.InitValues)},
      {"InitValueMarks", SnapshotArrayOf(s.InitValueMarks)},
      {"InitValuesLoaded", s.InitValuesLoaded},
      {"HexDigitCount", SnapshotArrayOf(t.HexDigitCount)},
      {"HexMaxValue", SnapshotArrayOf(t.HexMaxValue)},
      {"SignedLimit", SnapshotArrayOf(t.SignedLimit)},
      {"SignedLimitDigits", SnapshotArrayOf(t.SignedLimitDigits)},
      {"UnsignedMaxValue", SnapshotArrayOf(t.UnsignedMaxValue)},
      {"UnsignedMaxDigits", SnapshotArrayOf(t.UnsignedMaxDigits)},
      {"FileComponentName", s.FileComponentName},
      {"FileAddressWidth", s.FileAddressWidth},
      {"FileDataWidth", s.FileDataWidth},
      {"FileDepth", s.FileDepth},
      {"CoeFileName", s.CoeFileName},
      {"RadixIsHex", unsetOrFlag(s.RadixIsHex)},
      {"ValuesSigned", unsetOrFlag(s.ValuesSigned)},
  };
}

}  // namespace memdialog
