#include "memfile/dialog_reading.h"

#include <sys/stat.h>

#include <algorithm>
#include <stdexcept>

#include "initvalues/load_init_values.h"
#include "memdialog/memory_dialog.h"
#include "memformats/file_format.h"
#include "toolkit/system.h"

namespace memfile {

namespace {

// Boxes are collected, the file dialog answers with the file's path, and no file is written.
class MemfilePlatform : public toolkit::Platform {
 public:
  explicit MemfilePlatform(std::string path) : path_(std::move(path)) {}

  // A box about no file in particular (a missing file, a depth the list cannot select) is about the file as a whole.
  void MessageBox(const std::string&, const std::string& text) override {
    messages.push_back({.path = path_, .text = text});
  }
  void FileMessages(const std::string&, const std::vector<toolkit::FileMessage>& fileMessages) override {
    messages.insert(messages.end(), fileMessages.begin(), fileMessages.end());
  }
  void Beep() override {}
  std::optional<std::string> ShowOpenFileDialog(const toolkit::FileDialogSettings&) override { return path_; }
  bool IsExistingRegularFile(const std::string& path) override { return toolkit::IsExistingRegularFile(path); }
  std::string CommandLineText() override { return ""; }
  std::optional<std::string> ReplaceFile(const std::string&, const std::string&) override { return std::nullopt; }
  void EndProgram(toolkit::ExitStatus status) override { ended = status; }

  std::vector<toolkit::FileMessage> messages;
  std::optional<toolkit::ExitStatus> ended;

 private:
  std::string path_;
};

// Sets the fields through their controls, the address width first so that
// the depth list follows it; returns the problem of a depth not in that list.
std::optional<std::string> SetFields(memorymodel::MemoryForm& form, const DialogFields& fields) {
  if (fields.addressWidth) form.CboAddressWidth.setText(*fields.addressWidth);
  if (fields.depth) {
    const auto& items = form.CboDepth.items();
    const auto entry = std::find(items.begin(), items.end(), *fields.depth);
    if (entry == items.end()) {
      std::string entries;
      for (const auto& item : items) entries += (entries.empty() ? "" : ", ") + item;
      return "--depth " + *fields.depth + " is not an entry of the depth list" +
             (entries.empty() ? " (the address width gives none)" : "; the entries are: " + entries);
    }
    form.CboDepth.pick(static_cast<int>(entry - items.begin()));
  }
  if (fields.dataWidth) form.CboDataWidth.setText(*fields.dataWidth);
  return std::nullopt;
}

// What a FILE that exists but is no regular file is: the dialog would call
// it a file that does not exist.
std::optional<std::string> NotARegularFile(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode)) return std::nullopt;
  return S_ISDIR(info.st_mode) ? "is a folder" : "is not a regular file";
}

}  // namespace

std::optional<std::string> FieldsProblem(const DialogFields& fields) {
  MemfilePlatform platform("");
  memdialog::MemoryDialog dialog(*fields.variant, platform);
  dialog.Form_Load();
  return SetFields(dialog.model().form, fields);
}

FileReading ReadThroughTheDialog(const std::string& path, const DialogFields& fields, const FileChoices& choices) {
  if (const auto what = NotARegularFile(path)) {
    return {.loaded = false, .messages = {{.path = path, .text = *what}}, .state = {}};
  }
  MemfilePlatform platform(path);
  memdialog::MemoryDialog dialog(*fields.variant, platform);
  dialog.Form_Load();
  if (const auto problem = SetFields(dialog.model().form, fields)) throw std::logic_error(*problem);
  FileReading reading;
  auto& model = dialog.model();
  model.form.CmdLoadInitValues.Click = [&model, &choices, &reading] {
    initvalues::CmdLoadInitValues_Click(
        model, [&choices, &reading](const memread::ReadContext& context, const memread::MessageSink& sink) {
          memread::ReadContext laidOut = context;
          laidOut.layout = choices.layout;
          reading.format = &memformats::AnyFormatToRead(context.path, choices.format);
          return reading.format->read(laidOut, sink);
        });
  };
  model.form.CmdLoadInitValues.click();
  if (platform.ended) throw std::logic_error("the dialog ended the program");

  reading.path = path;
  reading.state = dialog.model().state;
  reading.loaded = reading.state.InitValuesLoaded &&
                   std::none_of(platform.messages.begin(), platform.messages.end(), [](const auto& message) {
                     return message.severity == toolkit::FileMessage::Severity::Error;
                   });
  reading.messages = std::move(platform.messages);
  return reading;
}

}  // namespace memfile
