// The programs' icon (coredialogs.svg beside this file), drawn by the build
// at each size the desktop asks for and built into the program.
#pragma once

#include <QIcon>

namespace qtfrontend {

QIcon WindowIcon();

}  // namespace qtfrontend
