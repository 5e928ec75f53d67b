/*
 * Compares each header value the loaded file stated with the dialog's current field. On the first
 * difference, the label shows "Modified " before the path in the error colour; otherwise it shows
 * the plain path in the normal colour.
 */
#include "initvalues/file_comparison.h"

#include "initvalues/file_label.h"

namespace initvalues {

void CheckForDifferencesFromFileValues(memorymodel::MemoryDialogModel& dialog) {
  const auto& state = dialog.state;
  const std::pair<const std::string&, const std::string&> pairs[] = {
      {state.FileComponentName, state.ComponentName},
      {state.FileAddressWidth, state.AddressWidth},
      {state.FileDataWidth, state.DataWidth},
      {state.FileDepth, state.Depth},
  };
  // One difference is enough, so the loop stops there.
  bool differ = false;
  for (const auto& [fileValue, current] : pairs) {
    // A value the file did not state is never compared.
    if (!fileValue.empty() && fileValue != current) {
      differ = true;
      break;
    }
  }
  auto& label = dialog.form.LblFilename;
  if (differ) {
    ShowInFileLabel(label, "Modified " + state.CoeFileName);
    label.setForeColor(state.ErrorColor);
  } else {
    ShowInFileLabel(label, state.CoeFileName);
    label.setForeColor(state.NormalColor);
  }
}

}  // namespace initvalues
