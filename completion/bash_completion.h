// A program's completion as a bash script for bash-completion's folder: a
// function that reads COMP_WORDS and COMP_CWORD and fills COMPREPLY, and the
// `complete` line that binds it to the program's name.
#pragma once

#include <string>

#include "completion/program_completion.h"

namespace completion {

std::string BashCompletionScript(const ProgramCompletion& program);

}  // namespace completion
