/*
 * Finds completion values by running a dialog on a rehearsal platform. BatchActionValues lists the
 * batch actions, reads the entries of the lists they set or pick from after start-up, and for each
 * picking action tries every value of the other list-setting actions on a fresh dialog to see
 * whether the picked list changes. DialogProgramCompletion turns the parser's declared options
 * into spellings and attaches these values to them by name.
 */
#include "completion/dialog_completion.h"

#include <memory>

#include "frontend/batch/dialog_options.h"
#include "frontend/batch/rehearsal_platform.h"
#include "memformats/format_texts.h"

namespace completion {

namespace {

using Effect = toolkit::BatchAction::Effect;

// A dialog after start-up that writes nothing.
class Rehearsal {
 public:
  // platform_ is declared before dialog_, so it is built before makeDialog receives it; Form_Load
  // then fills the lists as start-up does.
  explicit Rehearsal(const toolkit::DialogFactory& makeDialog) : dialog_(makeDialog(platform_)) {
    dialog_->Form_Load();
  }

  toolkit::Dialog& dialog() { return *dialog_; }
  toolkit::Control& control(const std::string& name) { return *dialog_->form().find(name); }

 private:
  batch::RehearsalPlatform platform_;
  std::unique_ptr<toolkit::Dialog> dialog_;
};

bool OffersEntries(const toolkit::BatchAction& action, Rehearsal& rehearsal) {
  // Only SetText and PickEntry work on a list, and only a non-empty list gives words.
  const bool listEffect = action.effect == Effect::SetText || action.effect == Effect::PickEntry;
  return listEffect && !rehearsal.control(action.control).items().empty();
}

}  // namespace

// "h" gives "-h" and "depth" gives "--depth".
std::string Spelling(const std::string& name) {
  return (name.size() == 1 ? "-" : "--") + name;
}

std::map<std::string, Values> BatchActionValues(const toolkit::DialogFactory& makeDialog) {
  Rehearsal startUp(makeDialog);
  const std::vector<toolkit::BatchAction> actions = startUp.dialog().BatchActions();
  std::map<std::string, Values> values;
  for (const toolkit::BatchAction& action : actions) {
    if (action.effect == Effect::LoadFile) {
      values[action.option].kind = Values::Kind::MemoryFiles;
      continue;
    }
    if (!OffersEntries(action, startUp)) continue;
    Values& offered = values[action.option];
    offered.kind = Values::Kind::Words;
    offered.words = startUp.control(action.control).items();
    if (action.effect != Effect::PickEntry) continue;
    // Does a value of another action change the list this one picks from?
    for (const toolkit::BatchAction& other : actions) {
      if (&other == &action || other.effect != Effect::SetText || !OffersEntries(other, startUp)) continue;
      std::vector<std::pair<std::string, std::vector<std::string>>> wordsAfter;
      bool changes = false;
      for (const std::string& value : startUp.control(other.control).items()) {
        // Each value is tried on a new dialog, so no earlier trial's setText affects the lists.
        Rehearsal trial(makeDialog);
        trial.control(other.control).setText(value);
        wordsAfter.push_back({value, trial.control(action.control).items()});
        // The list counts as changed when any value leaves entries that differ from start-up's.
        changes = changes || wordsAfter.back().second != offered.words;
      }
      if (!changes) continue;
      offered.dependsOn = other.option;
      offered.wordsAfter = std::move(wordsAfter);
      // The first other action that changes the list is kept, and no later one is tried.
      break;
    }
  }
  return values;
}

ProgramCompletion DialogProgramCompletion(const toolkit::DialogProgram& program) {
  batch::RehearsalPlatform platform;
  // This dialog serves only to declare the options; BatchActionValues builds its own dialogs.
  const std::unique_ptr<toolkit::Dialog> dialog = program.makeDialog(platform);
  batch::CommandLineParser parser;
  batch::DefineDialogOptions(parser, *dialog);
  const std::map<std::string, Values> actionValues = BatchActionValues(program.makeDialog);

  ProgramCompletion completion{.name = program.name,
                               .arguments = {.kind = Values::Kind::Folders},
                               .memoryFileExtensions = memformats::ExtensionsWithoutDots()};
  for (const auto& declaration : parser.Declarations()) {
    Option option{.takesValue = !declaration.valueName.empty()};
    for (const std::string& name : declaration.names) {
      option.spellings.push_back(Spelling(name));
      // When several names of one declaration match an action, the values of the last match are
      // kept.
      if (const auto found = actionValues.find(name); found != actionValues.end()) option.values = found->second;
    }
    completion.options.push_back(std::move(option));
  }
  return completion;
}

}  // namespace completion
