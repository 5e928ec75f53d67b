#include "frontend/batch/batch_mode.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <system_error>

#include "frontend/batch/batch_platform.h"
#include "frontend/batch/command_line_parser.h"
#include "frontend/batch/dialog_options.h"
#include "frontend/batch/json_writer.h"
#include "frontend/batch/rehearsal_platform.h"
#include "frontend/batch/usage.h"

namespace batch {

namespace {

using toolkit::BatchAction;
using toolkit::ExitStatus;

toolkit::Control& ControlOf(const BatchAction& action, const toolkit::Form& form) {
  toolkit::Control* control = form.find(action.control);
  if (control == nullptr) {
    throw std::logic_error("the form " + form.definition().name + " has no control " + action.control + " for --" +
                           action.option);
  }
  return *control;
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

// One step of a batch run: an action with its value, or --state.
struct Step {
  const BatchAction* action;  // nullptr for --state
  std::string value;
};

// Runs the action on the form; returns false when a file was not loaded.
// Throws UsageError for a value the action cannot take.
bool Apply(const BatchAction& action, const std::string& value, const toolkit::Form& form, BatchPlatform& platform,
           std::ostream& err, const std::string& programName) {
  toolkit::Control& control = ControlOf(action, form);
  switch (action.effect) {
    case BatchAction::Effect::SetText:
      control.setText(value);
      break;
    case BatchAction::Effect::PickEntry: {
      const auto& items = control.items();
      const auto entry = std::find(items.begin(), items.end(), value);
      if (entry == items.end()) {
        throw UsageError{"--" + action.option + " " + value +
                         " is not an entry of the list; the entries are: " + Join(items)};
      }
      control.pick(static_cast<int>(entry - items.begin()));
      break;
    }
    case BatchAction::Effect::Select:
      control.select();
      break;
    case BatchAction::Effect::LoadFile: {
      const int boxesBefore = platform.boxesShown();
      platform.AnswerNextFileDialog(AsChosenInTheFileDialog(value));
      control.click();
      // A good file loads without a word; any box means it was not loaded.
      return platform.boxesShown() == boxesBefore;
    }
    case BatchAction::Effect::Click:
      if (!control.enabled()) {
        err << programName << ": --" << action.option << ": the button is disabled\n";
        break;
      }
      control.click();
      break;
  }
  return true;
}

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
  // A usage error of batch mode, also as a JSON line with --json.
  int BatchUsage(const std::string& problem);
  // The first usage error that the actions would meet, found on a dialog that
  // writes nothing, before start-up writes anything.
  std::optional<std::string> Rehearse(const std::string& folder) const;
  std::vector<Step> Steps() const;
  int Finish(const char* result, ExitStatus status);
  int Unexpected(const std::string& what);
  // A status of a run whose standard output could not be written becomes OutputFailed.
  int CheckedOutput(int status);
  void PrintState();

  std::string programName_;
  const toolkit::DialogFactory& makeDialog_;
  BatchPlatform platform_;
  std::unique_ptr<toolkit::Dialog> dialog_;
  std::ostream& out_;
  std::ostream& err_;
  CommandLineParser parser_;
  bool json_ = false;
  std::vector<BatchAction> actions_;
};

void BatchRun::DefineOptions() {
  DefineDialogOptions(parser_, *dialog_);
  actions_ = dialog_->BatchActions();
}

std::string BatchRun::HelpText(const std::string& programPath) const {
  std::string example;
  std::string exampleFile;
  bool loadsFiles = false;
  for (const BatchAction& action : actions_) {
    const bool loads = action.effect == BatchAction::Effect::LoadFile;
    loadsFiles = loadsFiles || loads;
    if (action.example.empty()) continue;
    example += (example.empty() ? "--" : " --") + action.option + ' ' + action.example;
    if (loads) exampleFile = action.example;
  }
  return parser_.HelpText(programPath) + HelpEpilogue(programName_, example, loadsFiles, exampleFile);
}

std::vector<Step> BatchRun::Steps() const {
  std::vector<Step> steps;
  for (const auto& argument : parser_.Arguments()) {
    if (argument.kind != CommandLineParser::Argument::Kind::Option) continue;
    if (argument.name == "state") steps.push_back({nullptr, ""});
    for (const BatchAction& action : actions_) {
      if (action.option == argument.name) steps.push_back({&action, argument.value});
    }
  }
  return steps;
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

int BatchRun::BatchUsage(const std::string& problem) {
  if (json_) {
    out_ << "{\"result\": \"usage error\", \"text\": " << JsonQuote(problem) << "}\n";
    out_.flush();
  }
  return Usage(problem);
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
  json_ = parser_.IsSet("json");
  if (!parsed) return BatchUsage(parser_.ErrorText());
  const std::vector<std::string>& positional = parser_.PositionalArguments();
  // An empty FOLDER would put the hand-off file at the file system's root.
  if (positional.size() != 1 || positional.front().empty()) return BatchUsage("give exactly one FOLDER, last");
  if (const auto problem = Rehearse(positional.front())) return BatchUsage(*problem);
  platform_.Configure(positional.front(), json_);
  return RunDialog();
}

std::optional<std::string> BatchRun::Rehearse(const std::string& folder) const {
  const std::vector<Step> steps = Steps();
  const auto mayBeRefused = [](const Step& step) {
    return step.action != nullptr && step.action->effect == BatchAction::Effect::PickEntry;
  };
  const auto last = std::find_if(steps.rbegin(), steps.rend(), mayBeRefused);
  if (last == steps.rend()) return std::nullopt;
  RehearsalPlatform platform;
  platform.Configure(folder, false);
  const auto dialog = makeDialog_(platform);
  dialog->Form_Load();
  std::ostream nowhere(nullptr);
  try {
    for (auto step = steps.begin(); step != last.base(); ++step) {
      if (step->action != nullptr) Apply(*step->action, step->value, dialog->form(), platform, nowhere, programName_);
    }
  } catch (const UsageError& error) {
    return error.text;
  }
  return std::nullopt;
}

int BatchRun::RunDialog() {
  dialog_->Form_Load();
  if (platform_.ended()) return Finish("failed", *platform_.ended());

  // After a file that was not loaded the later actions still run, so that a
  // later --state shows the dialog as the failure left it; Generate does not.
  bool allFilesLoaded = true;
  try {
    for (const Step& step : Steps()) {
      if (step.action == nullptr) {
        PrintState();
      } else {
        allFilesLoaded =
            Apply(*step.action, step.value, dialog_->form(), platform_, err_, programName_) && allFilesLoaded;
      }
    }
  } catch (const UsageError& error) {
    return BatchUsage(error.text);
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
