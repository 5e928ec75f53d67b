#include "initvalues/load_init_values.h"

#include <exception>
#include <optional>
#include <vector>

#include "initvalues/apply_memory_image.h"
#include "memformats/file_format.h"
#include "memformats/format_texts.h"
#include "memread/read_failure.h"

namespace initvalues {

namespace {

// Reported for a failure that carries no number of its own.
constexpr int kInternalErrorNumber = 51;

// Every file, each format's files, then the files of every format; the first
// format's chosen.
toolkit::FileDialogSettings CoeFileDialogSettings() {
  // "*" rather than "*.*" so that names without a dot are offered too.
  std::vector<toolkit::FileFilter> filters = {{"All Files (*.*)", "*"}};
  for (auto& filter : memformats::FileFilters()) filters.push_back(std::move(filter));
  filters.push_back(memformats::MemoryFilesFilter());
  return {.filters = std::move(filters), .selectedFilter = 2, .initialName = ""};
}

void ReportFailure(memorymodel::MemoryDialogModel& dialog, int number, const std::string& description) {
  dialog.platform.MessageBox(dialog.variant.AppTitle,
                             "ErrorHandler: Error Number = " + std::to_string(number) + "\n" + description);
}

}  // namespace

std::optional<memread::MemoryImage> ReadByExtension(const memread::ReadContext& context,
                                                    const memread::MessageSink& sink) {
  return memformats::FormatToRead(context.path).read(context, sink);
}

memread::ReadContext DialogReadContext(const memorymodel::MemoryDialogState& state, const std::string& path) {
  return {
      .path = path,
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
}

bool ParseMemCoeFile(memorymodel::MemoryDialogModel& dialog, const std::string& localFilename,
                     const MemoryFileReader& read) {
  const memread::ReadContext context = DialogReadContext(dialog.state, localFilename);
  // The dialogs' own format shows a box for each message, as it always has;
  // the others show all their messages in one box once the file is read.
  // Decided at the first message, so that a clean file is not looked at once
  // more only to choose how messages would be shown.
  std::optional<bool> boxEach;
  std::vector<toolkit::FileMessage> messages;
  const auto image = read(context, [&](const toolkit::FileMessage& message) {
    if (!boxEach) boxEach = &memformats::FormatToRead(localFilename) == &memformats::Formats().front();
    if (*boxEach) {
      dialog.platform.FileMessages(dialog.variant.AppTitle, {message});
    } else {
      messages.push_back(message);
    }
  });
  if (!messages.empty()) dialog.platform.FileMessages(dialog.variant.AppTitle, messages);
  if (!image) return false;
  return ApplyMemoryImage(dialog, *image, localFilename);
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
