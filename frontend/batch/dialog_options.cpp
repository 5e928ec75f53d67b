/*
 * Declares a dialog program's options on a parser in the order --help lists them: help and
 * version, --batch and --json, one option per batch action the dialog declares, --state and
 * --cancel, then the FOLDER argument. The description's first words come from the dialog form's
 * caption.
 */
#include "frontend/batch/dialog_options.h"

namespace batch {

void DefineDialogOptions(CommandLineParser& parser, toolkit::Dialog& dialog) {
  parser.SetDescription(
      "The \"" + dialog.form().caption() +
      "\" dialog. Without options it opens its window and writes the parameters to FOLDER/coreargs.dat; with "
      "--batch it runs without a window. A FOLDER whose name starts with \"-\" is written ./-NAME or after --.");
  parser.AddOption({"h", "help"}, "Displays help on commandline options.");
  parser.AddOption({"help-all"}, "Displays this help, as --help does.");
  parser.AddOption({"v", "version"}, "Displays version information.");
  parser.AddOption({"batch"}, "Runs without a window: start-up, the actions in order, then Generate.");
  parser.AddOption({"json"}, "Writes message boxes, --state and the result as JSON lines to standard output.");
  // Each action's option follows --json in the order BatchActions returns. If an action reuses a
  // name declared above, Find returns the earlier option for that name.
  for (const toolkit::BatchAction& action : dialog.BatchActions()) {
    parser.AddOption({action.option}, action.description, action.valueName);
  }
  parser.AddOption({"state"}, "Prints a snapshot of the dialog's state and controls.");
  parser.AddOption({"cancel"}, "Ends with Cancel instead of Generate.");
  parser.AddPositionalArgument("FOLDER", "The working folder that receives coreargs.dat.");
}

}  // namespace batch
