// Colour numbers as the dialogs hold them, mapped to the screen: the high bit
// marks a system colour, every other number is blue-green-red.
#pragma once

#include <QColor>

#include "toolkit/controls.h"

namespace qtfrontend {

QColor ToQColor(toolkit::Color color);

}  // namespace qtfrontend
