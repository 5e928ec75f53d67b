#include "frontend/batch/batch_mode.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <filesystem>
#include <map>
#include <ostream>
#include <vector>

#include "frontend/batch/batch_platform.h"
#include "toolkit/snapshot.h"

namespace batch {

namespace {

using toolkit::ExitStatus;

enum class ActionKind { SetText, PickEntry, Select, LoadFile, Click };

struct ActionDefinition {
  const char* option;
  const char* valueName;  // nullptr for a flag
  const char* description;
  std::vector<const char*> controls;  // the first one the form has is used
  ActionKind kind;
};

const std::vector<ActionDefinition>& Actions() {
  static const std::vector<ActionDefinition> actions = {
      {"name", "TEXT", "Sets the component name, as if pasted.", {"TxtComponentName"}, ActionKind::SetText},
      {"address-width", "TEXT", "Sets the address width, as if pasted.", {"CboAddressWidth"}, ActionKind::SetText},
      {"depth", "TEXT", "Picks this entry of the depth list.", {"CboMemoryDepth", "CboDepth"}, ActionKind::PickEntry},
      {"data-width", "TEXT", "Sets the data width, as if pasted.", {"CboDataWidth"}, ActionKind::SetText},
      {"dual-port", nullptr, "Selects Dual Port RAM.", {"OptDualPortRAM"}, ActionKind::Select},
      {"single-port", nullptr, "Selects Single Port RAM.", {"OptSinglePortRAM"}, ActionKind::Select},
      {"coe", "PATH", "Loads initialization values from this coefficient file.", {"CmdLoadInitValues"},
       ActionKind::LoadFile},
      {"show-init-values", nullptr, "Shows the loaded initialization values.", {"CmdShowInitValues"},
       ActionKind::Click},
  };
  return actions;
}

toolkit::Control* ControlFor(const ActionDefinition& action, const toolkit::Form& form) {
  for (const char* name : action.controls) {
    if (toolkit::Control* control = form.find(name)) return control;
  }
  return nullptr;
}

std::string Local(const QString& text) { return QFile::encodeName(text).toStdString(); }

std::string Join(const std::vector<std::string>& items) {
  std::string text;
  for (const auto& item : items) text += (text.empty() ? "" : ", ") + item;
  return text;
}

struct UsageError {
  std::string text;
};

class BatchRun {
 public:
  BatchRun(const DialogFactory& makeDialog, std::ostream& out, std::ostream& err)
      : platform_(out, err), dialog_(makeDialog(platform_)), out_(out), err_(err) {}

  int Run(const QStringList& arguments);

 private:
  void DefineOptions();
  int Finish(const char* result, ExitStatus status);
  void PrintState();
  // Returns false when the file was not loaded.
  bool Apply(const ActionDefinition& action, const QString& value);

  BatchPlatform platform_;
  std::unique_ptr<toolkit::Dialog> dialog_;
  std::ostream& out_;
  std::ostream& err_;
  QCommandLineParser parser_;
  bool json_ = false;
  std::map<QString, const ActionDefinition*> actionsByOption_;
};

void BatchRun::DefineOptions() {
  parser_.setApplicationDescription(
      QString::fromStdString("The \"" + dialog_->form().caption() +
                             "\" dialog. Without options it opens its window and writes the parameters to "
                             "FOLDER/coreargs.dat; with --batch it runs without a window."));
  parser_.addHelpOption();
  parser_.addVersionOption();
  parser_.addOption({"batch", "Runs without a window: start-up, the actions in order, then Generate."});
  parser_.addOption({"json", "Writes message boxes, --state and the result as JSON lines to standard output."});
  for (const auto& action : Actions()) {
    if (ControlFor(action, dialog_->form()) == nullptr) continue;
    if (action.valueName != nullptr) {
      parser_.addOption({action.option, action.description, action.valueName});
    } else {
      parser_.addOption({action.option, action.description});
    }
    actionsByOption_[action.option] = &action;
  }
  parser_.addOption({"state", "Prints a snapshot of the dialog's state and controls."});
  parser_.addOption({"cancel", "Ends with Cancel instead of Generate."});
  parser_.addPositionalArgument("FOLDER", "The working folder that receives coreargs.dat.");
}

void BatchRun::PrintState() {
  const toolkit::SnapshotObject snapshot = {{"state", dialog_->StateSnapshot()},
                                            {"controls", toolkit::SnapshotOfControls(dialog_->form())}};
  out_ << toolkit::ToJson(snapshot, !json_) << '\n';
  out_.flush();
}

int BatchRun::Finish(const char* result, ExitStatus status) {
  if (json_) out_ << "{\"result\": \"" << result << "\"}\n";
  out_.flush();
  return static_cast<int>(status);
}

bool BatchRun::Apply(const ActionDefinition& action, const QString& value) {
  toolkit::Control& control = *ControlFor(action, dialog_->form());
  switch (action.kind) {
    case ActionKind::SetText:
      control.setText(value.toStdString());
      break;
    case ActionKind::PickEntry: {
      const auto& items = control.items();
      const auto entry = std::find(items.begin(), items.end(), value.toStdString());
      if (entry == items.end()) {
        throw UsageError{"--" + std::string(action.option) + " " + value.toStdString() +
                         " is not an entry of the list; the entries are: " + Join(items)};
      }
      control.pick(static_cast<int>(entry - items.begin()));
      break;
    }
    case ActionKind::Select:
      control.select();
      break;
    case ActionKind::LoadFile: {
      const int boxesBefore = platform_.boxesShown();
      platform_.AnswerNextFileDialog(std::filesystem::absolute(Local(value)).string());
      control.click();
      // A good file loads without a word; any box means it was not loaded.
      return platform_.boxesShown() == boxesBefore;
    }
    case ActionKind::Click:
      if (!control.enabled()) {
        err_ << "--" << action.option << ": the button is disabled\n";
        break;
      }
      control.click();
      break;
  }
  return true;
}

int BatchRun::Run(const QStringList& arguments) {
  DefineOptions();
  const auto usage = [&](const std::string& problem) {
    err_ << QCoreApplication::applicationName().toStdString() << ": " << problem << "\n\n"
         << parser_.helpText().toStdString();
    return static_cast<int>(ExitStatus::Usage);
  };
  if (!parser_.parse(arguments)) return usage(parser_.errorText().toStdString());
  if (parser_.isSet("help") || parser_.isSet("help-all")) {
    out_ << parser_.helpText().toStdString();
    return static_cast<int>(ExitStatus::Done);
  }
  if (parser_.isSet("version")) {
    out_ << QCoreApplication::applicationName().toStdString() << ' '
         << QCoreApplication::applicationVersion().toStdString() << '\n';
    return static_cast<int>(ExitStatus::Done);
  }
  const QStringList positional = parser_.positionalArguments();
  if (positional.size() != 1) return usage("give exactly one FOLDER, last");

  json_ = parser_.isSet("json");
  platform_.Configure(Local(positional.front()), json_);

  dialog_->Form_Load();
  if (platform_.ended()) return Finish("failed", *platform_.ended());

  bool allFilesLoaded = true;
  std::map<QString, int> occurrence;
  try {
    for (const QString& option : parser_.optionNames()) {
      const int index = occurrence[option]++;
      if (option == "state") {
        PrintState();
      } else if (const auto found = actionsByOption_.find(option); found != actionsByOption_.end()) {
        const ActionDefinition& action = *found->second;
        const QString value = action.valueName != nullptr ? parser_.values(option).at(index) : QString();
        allFilesLoaded = Apply(action, value) && allFilesLoaded;
      }
    }
  } catch (const UsageError& error) {
    return usage(error.text);
  }

  if (parser_.isSet("cancel")) {
    dialog_->form().find("CmdCancel")->click();
    if (platform_.ended() == ExitStatus::Done) return Finish("cancelled", ExitStatus::Done);
    return Finish("failed", platform_.ended().value_or(ExitStatus::HandOffFailed));
  }
  if (!allFilesLoaded) {
    err_ << "not generated: a coefficient file was not loaded\n";
    return Finish("refused", ExitStatus::Refused);
  }
  dialog_->form().find("CmdGenerate")->click();
  if (!platform_.ended()) return Finish("refused", ExitStatus::Refused);
  if (platform_.ended() == ExitStatus::Done) return Finish("generated", ExitStatus::Done);
  return Finish("failed", *platform_.ended());
}

}  // namespace

int RunBatch(const QStringList& arguments, const DialogFactory& makeDialog, std::ostream& out, std::ostream& err) {
  BatchRun run(makeDialog, out, err);
  return run.Run(arguments);
}

}  // namespace batch
