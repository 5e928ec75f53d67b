// coredialogs-window: host mode of every program of the registry, which start
// it in their place with argv[0] their name and the rest of their command line,
// so that only this program loads the window libraries.
#include <filesystem>
#include <iostream>

#include "frontend/batch/help_layout.h"
#include "frontend/qt/host_mode.h"
#include "programs/dialog_program.h"
#include "programs/registry.h"
#include "toolkit/platform.h"

int main(int argc, char** argv) {
  const std::string name = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : std::string();
  if (const toolkit::DialogProgram* program = programs::FindProgram(programs::Registry(), name)) {
    return programs::RunDialogProgram(argc, argv, program->name, program->makeDialog, qtfrontend::RunHost);
  }
  std::vector<std::string> names;
  for (const toolkit::DialogProgram& program : programs::Registry()) names.push_back(program.name);
  std::cerr << "coredialogs-window: started as \"" << name << "\"; " << batch::ListedWith(names, "and")
            << " start it with their own name\n";
  return static_cast<int>(toolkit::ExitStatus::Usage);
}
