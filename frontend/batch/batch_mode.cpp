#include "frontend/batch/batch_mode.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <ostream>
#include <stdexcept>
#include <system_error>

#include "frontend/batch/batch_platform.h"
#include "frontend/batch/command_line_parser.h"
#include "frontend/batch/json_writer.h"
#include "frontend/batch/usage.h"
#include "memformats/format_texts.h"

namespace batch {

namespace {

using toolkit::ExitStatus;

enum class ActionKind { SetText, PickEntry, Select, LoadFile, Click };

struct ActionDefinition {
  const char* option;
  const char* valueName;  // nullptr for a flag
  std::string description;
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
      {"coe",
       "PATH",
       "Loads initialization values from this coefficient file. A file that is not loaded ends the run "
       "without Generate (status 1); the later actions still run.",
       {"CmdLoadInitValues"},
       ActionKind::LoadFile},
      {"load",
       "PATH",
       "Loads initialization values from this file, as --coe does: " + memformats::ReadingByExtension("any other") +
           ".",
       {"CmdLoadInitValues"},
       ActionKind::LoadFile},
      {"show-init-values",
       nullptr,
       "Shows the loaded initialization values.",
       {"CmdShowInitValues"},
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

// The form's default (Enter) or cancel (Escape) button.
toolkit::Control& FlaggedButton(const toolkit::Form& form, bool toolkit::ControlDefinition::*flag) {
  for (const auto& control : form.controls()) {
    if (control->definition().*flag) return *control;
  }
  throw std::logic_error("the form " + form.definition().name + " has no such button");
}

// A --coe path as the file dialog returns it: absolute. An empty path is a
// dialog that returned nothing; a relative path stays as given when there is
// no working folder to resolve it against (the load command then reports it).
std::string AsChosenInTheFileDialog(const std::string& path) {
  if (path.empty()) return path;
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return error ? path : absolute.string();
}

std::string Join(const std::vector<std::string>& items) {
  std::string text;
  for (const auto& item : items) text += (text.empty() ? "" : ", ") + item;
  return text;
}

bool AsksForBatchMode(const std::vector<std::string>& arguments) {
  const auto end = std::find(arguments.begin(), arguments.end(), "--");
  return std::find(arguments.begin(), end, "--batch") != end;
}

struct UsageError {
  std::string text;
};

class BatchRun {
 public:
  BatchRun(std::string programName, const toolkit::DialogFactory& makeDialog, std::ostream& out, std::ostream& err)
      : programName_(std::move(programName)), makeDialog_(makeDialog), platform_(out, err), out_(out), err_(err) {}

  int Run(const std::vector<std::string>& arguments);

 private:
  int RunCommandLine(const std::vector<std::string>& arguments);
  int RunDialog();
  void DefineOptions();
  std::string HelpText(const std::string& programPath) const;
  int Usage(const std::string& problem) const { return ReportUsageError(err_, programName_, problem); }
  int Finish(const char* result, ExitStatus status);
  int Unexpected(const std::string& what);
  // A status of a run whose standard output could not be written becomes OutputFailed.
  int CheckedOutput(int status);
  void PrintState();
  // Returns false when the file was not loaded.
  bool Apply(const ActionDefinition& action, const std::string& value);

  std::string programName_;
  const toolkit::DialogFactory& makeDialog_;
  BatchPlatform platform_;
  std::unique_ptr<toolkit::Dialog> dialog_;
  std::ostream& out_;
  std::ostream& err_;
  CommandLineParser parser_;
  bool json_ = false;
  std::map<std::string, const ActionDefinition*> actionsByOption_;
};

void BatchRun::DefineOptions() {
  parser_.SetDescription(
      "The \"" + dialog_->form().caption() +
      "\" dialog. Without options it opens its window and writes the parameters to FOLDER/coreargs.dat; with "
      "--batch it runs without a window. A FOLDER whose name starts with \"-\" is written ./-NAME or after --.");
  parser_.AddOption({"h", "help"}, "Displays help on commandline options.");
  parser_.AddOption({"help-all"}, "Displays this help, as --help does.");
  parser_.AddOption({"v", "version"}, "Displays version information.");
  parser_.AddOption({"batch"}, "Runs without a window: start-up, the actions in order, then Generate.");
  parser_.AddOption({"json"}, "Writes message boxes, --state and the result as JSON lines to standard output.");
  for (const auto& action : Actions()) {
    if (ControlFor(action, dialog_->form()) == nullptr) continue;
    parser_.AddOption({action.option}, action.description, action.valueName != nullptr ? action.valueName : "");
    actionsByOption_[action.option] = &action;
  }
  parser_.AddOption({"state"}, "Prints a snapshot of the dialog's state and controls.");
  parser_.AddOption({"cancel"}, "Ends with Cancel instead of Generate.");
  parser_.AddPositionalArgument("FOLDER", "The working folder that receives coreargs.dat.");
}

std::string BatchRun::HelpText(const std::string& programPath) const {
  const bool loadsFiles = actionsByOption_.count("coe") != 0;
  std::string example = "--name core1 --data-width 16";
  if (loadsFiles) example += " --coe values.coe";
  return parser_.HelpText(programPath) + HelpEpilogue(programName_, example, loadsFiles);
}

void BatchRun::PrintState() {
  const toolkit::SnapshotObject snapshot = {{"state", dialog_->StateSnapshot()},
                                            {"controls", toolkit::SnapshotOfControls(dialog_->form())}};
  out_ << ToJson(snapshot, !json_) << '\n';
  out_.flush();
}

int BatchRun::Finish(const char* result, ExitStatus status) {
  if (json_) out_ << "{\"result\": \"" << result << "\"}\n";
  out_.flush();
  return static_cast<int>(status);
}

int BatchRun::Unexpected(const std::string& what) {
  if (json_) {
    out_ << "{\"result\": \"error\", \"text\": " << JsonQuote("unexpected error: " + what) << "}\n";
    out_.flush();
  }
  return ReportUnexpectedError(err_, programName_, what);
}

int BatchRun::CheckedOutput(int status) {
  out_.flush();
  if (out_) return status;
  err_ << programName_ << ": standard output could not be written\n";
  const bool ranToItsEnd =
      status == static_cast<int>(ExitStatus::Done) || status == static_cast<int>(ExitStatus::Refused);
  return ranToItsEnd ? static_cast<int>(ExitStatus::OutputFailed) : status;
}

bool BatchRun::Apply(const ActionDefinition& action, const std::string& value) {
  toolkit::Control& control = *ControlFor(action, dialog_->form());
  switch (action.kind) {
    case ActionKind::SetText:
      control.setText(value);
      break;
    case ActionKind::PickEntry: {
      const auto& items = control.items();
      const auto entry = std::find(items.begin(), items.end(), value);
      if (entry == items.end()) {
        throw UsageError{"--" + std::string(action.option) + " " + value +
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
      platform_.AnswerNextFileDialog(AsChosenInTheFileDialog(value));
      control.click();
      // A good file loads without a word; any box means it was not loaded.
      return platform_.boxesShown() == boxesBefore;
    }
    case ActionKind::Click:
      if (!control.enabled()) {
        err_ << programName_ << ": --" << action.option << ": the button is disabled\n";
        break;
      }
      control.click();
      break;
  }
  return true;
}

int BatchRun::Run(const std::vector<std::string>& arguments) {
  try {
    return CheckedOutput(RunCommandLine(arguments));
  } catch (const std::exception& error) {
    return Unexpected(error.what());
  } catch (...) {
    return Unexpected("an exception of unknown type");
  }
}

int BatchRun::RunCommandLine(const std::vector<std::string>& arguments) {
  dialog_ = makeDialog_(platform_);
  DefineOptions();
  const bool parsed = parser_.Parse(arguments);
  json_ = parsed && parser_.IsSet("json");
  if (parsed && (parser_.IsSet("help") || parser_.IsSet("help-all"))) {
    out_ << HelpText(arguments.at(0));
    return static_cast<int>(ExitStatus::Done);
  }
  if (parsed && parser_.IsSet("version")) {
    out_ << programName_ << ' ' << COREDIALOGS_VERSION << '\n';
    return static_cast<int>(ExitStatus::Done);
  }
  if (!AsksForBatchMode(arguments)) {
    // Without --batch the command line is the host's folder, unless it starts
    // with an option: then the user most likely forgot --batch.
    std::string problem = parsed ? arguments.at(1) + " is an option" : parser_.ErrorText();
    if (problem.ends_with('.')) problem.pop_back();
    return Usage(problem +
                 "; to run without a window add --batch; a folder whose name starts with \"-\" is written "
                 "./NAME or after --");
  }
  if (!parsed) return Usage(parser_.ErrorText());
  const std::vector<std::string>& positional = parser_.PositionalArguments();
  if (positional.size() != 1) return Usage("give exactly one FOLDER, last");
  platform_.Configure(positional.front(), json_);
  return RunDialog();
}

int BatchRun::RunDialog() {
  dialog_->Form_Load();
  if (platform_.ended()) return Finish("failed", *platform_.ended());

  // After a file that was not loaded the later actions still run, so that a
  // later --state shows the dialog as the failure left it; Generate does not.
  bool allFilesLoaded = true;
  std::map<std::string, int> occurrence;
  try {
    for (const std::string& option : parser_.OptionNames()) {
      const int index = occurrence[option]++;
      if (option == "state") {
        PrintState();
      } else if (const auto found = actionsByOption_.find(option); found != actionsByOption_.end()) {
        const ActionDefinition& action = *found->second;
        const std::string value = action.valueName != nullptr ? parser_.Values(option).at(index) : std::string();
        allFilesLoaded = Apply(action, value) && allFilesLoaded;
      }
    }
  } catch (const UsageError& error) {
    return Usage(error.text);
  }

  if (!allFilesLoaded) {
    err_ << programName_ << ": not generated: a coefficient file was not loaded\n";
    return Finish("refused", ExitStatus::Refused);
  }
  const toolkit::Form& form = dialog_->form();
  if (parser_.IsSet("cancel")) {
    FlaggedButton(form, &toolkit::ControlDefinition::isCancel).click();
    if (platform_.ended() == ExitStatus::Done) return Finish("cancelled", ExitStatus::Done);
    return Finish("failed", platform_.ended().value_or(ExitStatus::HandOffFailed));
  }
  FlaggedButton(form, &toolkit::ControlDefinition::isDefault).click();
  if (!platform_.ended()) return Finish("refused", ExitStatus::Refused);
  if (platform_.ended() == ExitStatus::Done) return Finish("generated", ExitStatus::Done);
  return Finish("failed", *platform_.ended());
}

}  // namespace

int RunBatch(const std::vector<std::string>& arguments, const std::string& programName,
             const toolkit::DialogFactory& makeDialog, std::ostream& out, std::ostream& err) {
  BatchRun run(programName, makeDialog, out, err);
  return run.Run(arguments);
}

}  // namespace batch
