/*
 * Carries a parsed coefficient file into the memory dialog. DepthEntryToSelect finds the
 * depth-list entry that the file's depth names under the address width the file gives, or else the
 * dialog's. Without such an entry, a message box is shown and nothing in the dialog changes.
 * Otherwise the values are stored first. Then the name, address width, depth and data width are
 * set in that order, and each is recorded as a file value for later comparison. The file label and
 * caption are updated, and CheckInitValues re-runs the width check.
 */
#include "initvalues/apply_coe_file.h"

#include <algorithm>
#include <optional>

#include "initvalues/check_init_values.h"
#include "initvalues/file_label.h"
#include "memorymodel/depth_list.h"
#include "rules/field_rules.h"

namespace initvalues {

namespace {

// The depth-list entry the file's depth selects once its address width is in
// the box: the entry written the same way, else the entry of the same value
// (a depth written with leading zeros).
std::optional<std::string> DepthEntryToSelect(const memorymodel::MemoryDialogModel& dialog,
                                              const coe::CoeFileContents& contents) {
  const auto& state = dialog.state;
  // The list is built for the width that will stand in the box: the file's when given, else the
  // dialog's current one.
  const std::string& addressWidth = contents.addressWidth.given() ? contents.addressWidth.value : state.AddressWidth;
  const auto entries = memorymodel::DepthEntriesFor(addressWidth, state.MinAddressWidth, state.MaxAddressWidth);
  // An exact text match wins; if entries hold "64" and the file says "0064", the value match below
  // selects "64".
  if (std::find(entries.begin(), entries.end(), contents.depthInUse) != entries.end()) return contents.depthInUse;
  const bool digitsOnly =
      !contents.depthInUse.empty() && contents.depthInUse.find_first_not_of("0123456789") == std::string::npos;
  // A depth with any non-digit, such as "-64", can only match exactly.
  if (!digitsOnly) return std::nullopt;
  const auto sameValue = std::find_if(entries.begin(), entries.end(), [&](const std::string& entry) {
    return rules::LeadingNumberValue(entry) == rules::LeadingNumberValue(contents.depthInUse);
  });
  if (sameValue == entries.end()) return std::nullopt;
  return *sameValue;
}

}  // namespace

bool ApplyCoeFileContents(memorymodel::MemoryDialogModel& dialog, const coe::CoeFileContents& contents,
                          const std::string& localFilename) {
  auto& state = dialog.state;
  auto& form = dialog.form;
  const auto depthEntry = DepthEntryToSelect(dialog, contents);
  if (!depthEntry) {
    const std::string addressWidth = contents.addressWidth.given() ? contents.addressWidth.value : state.AddressWidth;
    dialog.platform.MessageBox(dialog.variant.AppTitle, "depth \"" + contents.depthInUse +
                                                            "\" cannot be selected for address width \"" +
                                                            addressWidth + "\"\nno initialization values were loaded");
    return false;
  }

  // Stored before any field is set, so the change handling the fields trigger already sees the new
  // values.
  state.InitValues = contents.initValues;

  if (contents.compName.given()) {
    form.TxtComponentName.setText(contents.compName.value);
    state.FileComponentName = contents.compName.value;
  } else {
    // Cleared so the comparison of file values never judges the field against an earlier file's
    // name.
    state.FileComponentName = "";
  }
  if (contents.addressWidth.given()) {
    form.CboAddressWidth.setText(contents.addressWidth.value);
    state.FileAddressWidth = contents.addressWidth.value;
  } else {
    state.FileAddressWidth = "";
  }
  // The file value is the selected entry, not the file's text, so "0064" compares equal to the
  // box's "64".
  state.FileDepth = contents.depth.given() ? *depthEntry : "";
  form.CboDepth.setText(*depthEntry);
  // Runs the depth box's handler, when one is set, while FileDataWidth still holds the previous
  // load's value.
  if (form.CboDepth.Change) form.CboDepth.Change();
  if (contents.dataWidth.given()) {
    form.CboDataWidth.setText(contents.dataWidth.value);
    state.FileDataWidth = contents.dataWidth.value;
  } else {
    state.FileDataWidth = "";
  }
  state.ValuesSigned = contents.valuesSigned;
  state.InitValuesLoaded = true;
  form.LblFilename.setForeColor(state.NormalColor);
  ShowInFileLabel(form.LblFilename, localFilename);
  form.LabelCoeFile.setCaption(FormatCaption(localFilename));
  form.FrameWarning.setVisible(true);
  // Set before the width check, which takes the radix from the state.
  state.RadixIsHex = contents.radixIsHex;
  // Re-marks the values against the new data width and colours the warning frame.
  CheckInitValues(dialog);
  form.CmdShowInitValues.setEnabled(true);
  return true;
}

}  // namespace initvalues
