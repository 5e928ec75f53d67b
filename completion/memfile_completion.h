// The completion of memfile: its commands, the options each reads, and memory
// files for its arguments. The options that set the memory dialog's fields
// offer what the same options of that dialog's batch mode offer.
#pragma once

#include "completion/program_completion.h"

namespace completion {

ProgramCompletion MemfileCompletion();

}  // namespace completion
