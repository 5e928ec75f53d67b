// Where Load Init Values... opens: the folder of the file chosen last in any
// program's file dialog, in this run or an earlier one, kept in the user's
// settings (QSettings: coredialogs/coredialogs.conf in the configuration
// folder); the core's working folder when there is none yet or it is gone.
#pragma once

#include <string>

namespace qtfrontend {

std::string FolderToOpen(const std::string& workingFolder);

// Keeps the folder of the chosen file for the next file dialog of any program.
void RememberFolderOf(const std::string& chosenFile);

}  // namespace qtfrontend
