// quenta: the Synchronous FIFO dialog.
#include "fifodialog/fifo_dialog.h"
#include "programs/dialog_program.h"

// Runs the shared command line with the name "quenta" and a factory for the FIFO dialog.
int main(int argc, char** argv) {
  return programs::RunDialogProgram(argc, argv, "quenta", [](toolkit::Platform& platform) {
    return std::make_unique<fifodialog::FifoDialog>(platform);
  });
}
