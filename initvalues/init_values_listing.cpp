/*
 * Shows the loaded values in message boxes for "Show Init Values...". Header names the radix taken
 * from the state. CmdShowInitValues_Click fills pages of up to 48 entries, four to a line, and
 * adds each slot's mark from the last width check. From the page where a marked entry first
 * appears, every page also carries the footnote.
 */
#include "initvalues/init_values_listing.h"

#include "memorymodel/depth_list.h"
#include "memorymodel/loaded_radix.h"
#include "rules/depth_lists.h"

namespace initvalues {

namespace {

constexpr int kEntriesPerPage = 48;
constexpr int kEntriesPerLine = 4;

std::string Header(const memorymodel::MemoryDialogState& state) {
  switch (memorymodel::LoadedRadix(state)) {
    case memorymodel::Radix::Hex:
    case memorymodel::Radix::UnsignedHex:
      return "all initialization values shown are HEXADECIMAL";
    case memorymodel::Radix::SignedDecimal:
      return "all initialization values shown are SIGNED DECIMAL";
    case memorymodel::Radix::UnsignedDecimal:
      break;
  }
  return "all initialization values shown are UNSIGNED DECIMAL";
}

}  // namespace

void CmdShowInitValues_Click(memorymodel::MemoryDialogModel& dialog) {
  const auto& state = dialog.state;
  const std::string& title = dialog.variant.AppTitle;
  // With no depth there is nothing to list.
  if (state.Depth == memorymodel::kNoDepth) {
    dialog.platform.MessageBox(title, "cannot display initialization values");
    return;
  }
  const int depth = rules::DepthCount(state.Depth);
  // Once a marked entry has been listed, every later page carries the footnote too.
  bool footnote = false;
  int n = 0;
  // Depth 100 gives three boxes: entries 1 to 48, 49 to 96 and 97 to 100.
  while (n < depth) {
    std::string page = Header(state) + "\n\n";
    do {
      ++n;
      const auto slot = static_cast<std::size_t>(n - 1);
      // Entries count from 1: entry 1 holds the value of address 0.
      page += "Addr#" + std::to_string(n) + " = " + state.InitValues[slot] + state.InitValueMarks[slot];
      if (!state.InitValueMarks[slot].empty()) footnote = true;
      // A line break after every fourth entry, a tab otherwise.
      page += n % kEntriesPerLine == 0 ? '\n' : '\t';
    } while (n < depth && n % kEntriesPerPage != 0);
    if (footnote) page += "\n(* indicates coefficients that are too wide for the current data width)";
    dialog.platform.MessageBox(title, page);
  }
}

}  // namespace initvalues
