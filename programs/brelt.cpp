// brelt: the Registered ROM dialog.
#include "memdialog/memory_dialog.h"
#include "programs/dialog_program.h"

// Runs the shared command line with the name "brelt" and a factory for its memory dialog variant.
int main(int argc, char** argv) {
  return programs::RunDialogProgram(argc, argv, "brelt", [](toolkit::Platform& platform) {
    return std::make_unique<memdialog::MemoryDialog>(memdialog::kBreltVariant, platform);
  });
}
