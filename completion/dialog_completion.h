// The completion of a dialog program: the options its command line declares,
// FOLDER, and the values of its batch actions as the dialog itself offers
// them, found by running it without a window.
#pragma once

#include <map>
#include <string>

#include "completion/program_completion.h"
#include "toolkit/dialog.h"

namespace completion {

ProgramCompletion DialogProgramCompletion(const toolkit::DialogProgram& program);

// The values of the dialog's batch actions by option: a memory file for an
// action that loads one, and the entries of the list an action sets or picks
// from, as start-up leaves them; where another action's values change that
// list, the entries that each of them leaves.
std::map<std::string, Values> BatchActionValues(const toolkit::DialogFactory& makeDialog);

// The option as typed: "-h" for a one-letter name, else "--name".
std::string Spelling(const std::string& name);

}  // namespace completion
