// Writes the bash completion of each program named on the command line into
// FOLDER/PROGRAM; run by the build.
// Usage: write_completions FOLDER PROGRAM...
#include <fstream>
#include <iostream>
#include <string>

#include "completion/bash_completion.h"
#include "completion/dialog_completion.h"
#include "completion/memfile_completion.h"
#include "programs/dialog_program.h"
#include "programs/registry.h"

int main(int argc, char** argv) {
  // Exits with 2 on wrong usage, and with 1 on an unknown program or a failed write.
  if (argc < 3) {
    std::cerr << "usage: write_completions FOLDER PROGRAM...\n";
    return 2;
  }
  const std::string folder = argv[1];
  for (int i = 2; i < argc; ++i) {
    const std::string name = argv[i];
    completion::ProgramCompletion program;
    if (name == "memfile") {
      program = completion::MemfileCompletion();
    } else if (const auto* dialog = programs::FindProgram(programs::Registry(), name)) {
      program = completion::DialogProgramCompletion(*dialog);
    } else {
      std::cerr << "write_completions: " << name << " is neither memfile nor a program of the registry\n";
      // Stops at the first unknown name; files already written for earlier names are left in
      // place.
      return 1;
    }
    std::ofstream file(folder + "/" + name);
    file << completion::BashCompletionScript(program);
    // A file that could not be opened only shows here, because writes to a failed stream do
    // nothing and flush then reports failure.
    if (!file.flush()) {
      std::cerr << "write_completions: cannot write " << folder << "/" << name << '\n';
      return 1;
    }
  }
  return 0;
}
