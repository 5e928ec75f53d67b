#include "initvalues/load_init_values.h"

#include <exception>

#include "coe/coe_reader.h"
#include "initvalues/apply_coe_file.h"
#include "memformats/memory_file_reader.h"

namespace initvalues {

namespace {

// Reported for a failure that carries no number of its own.
constexpr int kInternalErrorNumber = 51;

toolkit::FileDialogSettings CoeFileDialogSettings() {
  return {
      // "*" rather than "*.*" so that names without a dot are offered too.
      .filters = {{"All Files (*.*)", "*"},
                  {"Coefficient Files (*.coe)", "*.coe"},
                  {"Memory Initialization Files (*.mif)", "*.mif"},
                  {"Memory Text Files (*.mem)", "*.mem"}},
      .selectedFilter = 2,
      .initialName = "",
  };
}

void ReportFailure(memorymodel::MemoryDialogModel& dialog, int number, const std::string& description) {
  dialog.platform.MessageBox(dialog.variant.AppTitle,
                             "ErrorHandler: Error Number = " + std::to_string(number) + "\n" + description);
}

}  // namespace

bool ParseMemCoeFile(memorymodel::MemoryDialogModel& dialog, const std::string& localFilename,
                     const MemoryFileReader& read) {
  const auto& state = dialog.state;
  const memread::ReadContext context{
      .path = localFilename,
      .reservedName = state.ReservedName,
      .addressWidth = state.AddressWidth,
      .dataWidth = state.DataWidth,
      .depth = state.Depth,
      .minAddressWidth = state.MinAddressWidth,
      .maxAddressWidth = state.MaxAddressWidth,
      .minDataWidth = state.MinDataWidth,
      .maxDataWidth = state.MaxDataWidth,
      .tables = &state.WidthTables,
  };
  const auto contents = read(context, [&](const memread::FileMessage& message) {
    dialog.platform.FileMessageBox(dialog.variant.AppTitle, message.text, message.line);
  });
  if (!contents) return false;
  return ApplyCoeFileContents(dialog, *contents, localFilename);
}

void CmdLoadInitValues_Click(memorymodel::MemoryDialogModel& dialog, const MemoryFileReader& read) {
  auto& state = dialog.state;
  try {
    const auto chosen = dialog.platform.ShowOpenFileDialog(CoeFileDialogSettings());
    if (!chosen || chosen->empty()) return;
    const std::string path = *chosen;
    if (!dialog.platform.IsExistingRegularFile(path)) {
      dialog.platform.MessageBox(dialog.variant.AppTitle, "File \"" + path + "\" does not exist");
      return;
    }
    // Remembered before the file is read, whatever the reader then decides.
    state.CoeFileName = path;
    ParseMemCoeFile(dialog, path, read);
  } catch (const memread::ReadFailure& failure) {
    ReportFailure(dialog, failure.errorNumber, failure.what());
  } catch (const std::exception& failure) {
    ReportFailure(dialog, kInternalErrorNumber, failure.what());
  }
}

}  // namespace initvalues
