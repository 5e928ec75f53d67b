// Includes planted in a library that links to the memory dialog only; built by
// layers_planted_include_test alone, which expects the build to fail.

// Through the dialog's links (memdialog, initvalues, coe): compiles.
#include "coe/coe_reader.h"
// Beside the dialog and above it, neither linked: each fails.
#include "fifodialog/fifo_dialog.h"
#include "programs/dialog_program.h"
