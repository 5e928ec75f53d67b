// clavo: the Synchronous RAM dialog. Its window is in the window program.
#include "programs/dialog_program.h"
#include "programs/dialogs.h"
#include "programs/start_window_program.h"

int main(int argc, char** argv) {
  return programs::RunDialogProgram(argc, argv, programs::kClavo.name, programs::kClavo.makeDialog,
                                    programs::StartWindowProgram);
}
