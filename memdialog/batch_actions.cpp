// What batch mode may do with the memory dialog.
#include "rules/batch_actions.h"

#include "memdialog/memory_dialog.h"
#include "memformats/format_texts.h"

namespace memdialog {

namespace {

using Effect = toolkit::BatchAction::Effect;

// How --load picks the reader of a file.
std::string LoadDescription() {
  // The description is composed from memformats' own wording of how an extension picks the reader,
  // so this help follows that table.
  return "Loads initialization values from this file, as --coe does: " + memformats::ReadingByExtension("any other") +
         ".";
}

}  // namespace

// Both --coe and --load drive the same CmdLoadInitValues button with Effect::LoadFile; they differ
// only in their help text and in the sample path "values.coe" that --coe carries. The component
// name, depth and data width entries come from rules helpers given the names of their controls.
std::vector<toolkit::BatchAction> MemoryDialog::BatchActions() const {
  return {
      rules::ComponentNameAction("TxtComponentName"),
      {"address-width", "TEXT", "Sets the address width, as if pasted.", "CboAddressWidth", Effect::SetText},
      rules::DepthAction("CboDepth"),
      rules::DataWidthAction("CboDataWidth"),
      {"coe", "PATH",
       "Loads initialization values from this coefficient file. A file that is not loaded ends the run without "
       "Generate (status 1); the later actions still run.",
       "CmdLoadInitValues", Effect::LoadFile, "values.coe"},
      {"load", "PATH", LoadDescription(), "CmdLoadInitValues", Effect::LoadFile},
      {"show-init-values", "", "Shows the loaded initialization values.", "CmdShowInitValues", Effect::Click},
  };
}

}  // namespace memdialog
