// clavo: the Synchronous RAM dialog.
#include "memdialog/memory_dialog.h"
#include "programs/dialog_program.h"

int main(int argc, char** argv) {
  return programs::RunDialogProgram(argc, argv, "clavo", [](toolkit::Platform& platform) {
    return std::make_unique<memdialog::MemoryDialog>(memdialog::kClavoVariant, platform);
  });
}
