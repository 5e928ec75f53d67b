// coredialogs-window: host mode of brelt, twinox, clavo and quenta, which
// start it in their place with argv[0] their name and the rest of their
// command line, so that only this program loads the window libraries.
#include <filesystem>
#include <iostream>

#include "frontend/qt/host_mode.h"
#include "programs/dialog_program.h"
#include "programs/dialogs.h"
#include "toolkit/platform.h"

int main(int argc, char** argv) {
  const std::string name = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : std::string();
  for (const programs::DialogProgram& program :
       {programs::kBrelt, programs::kTwinox, programs::kClavo, programs::kQuenta}) {
    if (name == program.name) {
      return programs::RunDialogProgram(argc, argv, program.name, program.makeDialog, qtfrontend::RunHost);
    }
  }
  std::cerr << "coredialogs-window: started as \"" << name
            << "\"; brelt, twinox, clavo and quenta start it with their own name\n";
  return static_cast<int>(toolkit::ExitStatus::Usage);
}
