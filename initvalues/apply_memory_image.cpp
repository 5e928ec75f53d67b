/*
 * Carries a memory image read from any supported format into the memory dialog. DepthEntryToSelect
 * finds the depth-list entry that the image's depth names under the address width from
 * AddressWidthInUse. Without such an entry, a message box is shown and the dialog is left as it
 * was. Otherwise the values are stored first. Then each field the image states is set and recorded
 * as a file value, while unstated ones are cleared, and the depth is always selected. The label
 * and caption follow, the radix flags come from image.radix, and CheckInitValues re-marks the
 * values.
 */
#include "initvalues/apply_memory_image.h"

#include <algorithm>
#include <optional>

#include "initvalues/check_init_values.h"
#include "initvalues/file_label.h"
#include "memorymodel/depth_list.h"
#include "rules/field_rules.h"

namespace initvalues {

namespace {

// The address width the depth is selected with: the file's, else the dialog's.
const std::string& AddressWidthInUse(const memorymodel::MemoryDialogModel& dialog, const memread::MemoryImage& image) {
  // The file's width when stated, since that will be put in the box before the depth.
  return image.addressWidth.stated() ? image.addressWidth.text : dialog.state.AddressWidth;
}

// The depth-list entry the file's depth selects once its address width is in
// the box: the entry written the same way, else the entry of the same value
// (a depth written with leading zeros).
std::optional<std::string> DepthEntryToSelect(const memorymodel::MemoryDialogModel& dialog,
                                              const memread::MemoryImage& image) {
  const auto& state = dialog.state;
  const std::string& depth = image.depth.text;
  const auto entries =
      memorymodel::DepthEntriesFor(AddressWidthInUse(dialog, image), state.MinAddressWidth, state.MaxAddressWidth);
  // Exact text first; "0064" against an entry "64" falls to the value match below.
  if (std::find(entries.begin(), entries.end(), depth) != entries.end()) return depth;
  const bool digitsOnly = !depth.empty() && depth.find_first_not_of("0123456789") == std::string::npos;
  // Text with any non-digit, the empty text included, is matched only exactly.
  if (!digitsOnly) return std::nullopt;
  const auto sameValue = std::find_if(entries.begin(), entries.end(), [&](const std::string& entry) {
    return rules::LeadingNumberValue(entry) == rules::LeadingNumberValue(depth);
  });
  if (sameValue == entries.end()) return std::nullopt;
  return *sameValue;
}

}  // namespace

bool ApplyMemoryImage(memorymodel::MemoryDialogModel& dialog, const memread::MemoryImage& image,
                      const std::string& localFilename) {
  auto& state = dialog.state;
  auto& form = dialog.form;
  const auto depthEntry = DepthEntryToSelect(dialog, image);
  if (!depthEntry) {
    const std::string addressWidth = AddressWidthInUse(dialog, image);
    dialog.platform.MessageBox(dialog.variant.AppTitle, "depth \"" + image.depth.text +
                                                            "\" cannot be selected for address width \"" +
                                                            addressWidth + "\"\nno initialization values were loaded");
    return false;
  }

  // Stored before the fields change, so the nested change handling sees the new values.
  state.InitValues = image.values;

  if (image.name.stated()) {
    form.TxtComponentName.setText(image.name.text);
    state.FileComponentName = image.name.text;
  } else {
    // Cleared so that no earlier file's name is compared against the field.
    state.FileComponentName = "";
  }
  if (image.addressWidth.stated()) {
    form.CboAddressWidth.setText(image.addressWidth.text);
    state.FileAddressWidth = image.addressWidth.text;
  } else {
    state.FileAddressWidth = "";
  }
  // The selected entry is recorded rather than the file's text, so a depth written with leading
  // zeros still equals the box.
  state.FileDepth = image.depth.stated() ? *depthEntry : "";
  form.CboDepth.setText(*depthEntry);
  // Called directly, when set; at that moment FileDataWidth is still the previous load's.
  if (form.CboDepth.Change) form.CboDepth.Change();
  if (image.dataWidth.stated()) {
    form.CboDataWidth.setText(image.dataWidth.text);
    state.FileDataWidth = image.dataWidth.text;
  } else {
    state.FileDataWidth = "";
  }
  // Both radix flags are derived from the image's radix and set before the width check reads them.
  state.ValuesSigned = memread::IsSigned(image.radix);
  state.InitValuesLoaded = true;
  form.LblFilename.setForeColor(state.NormalColor);
  ShowInFileLabel(form.LblFilename, localFilename);
  form.LabelCoeFile.setCaption(FormatCaption(localFilename));
  form.FrameWarning.setVisible(true);
  state.RadixIsHex = memread::IsHex(image.radix);
  // Judges every value within the depth against the new data width.
  CheckInitValues(dialog);
  form.CmdShowInitValues.setEnabled(true);
  return true;
}

}  // namespace initvalues
