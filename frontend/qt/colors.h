// Colour numbers as the dialogs hold them, mapped to the screen: the high bit
// marks a system colour, every other number is blue-green-red.
//
// Under a light palette the numbers show as they are. Under a dark palette the
// dialogs' light greys, white and black would leave the desktop's light text
// on a light ground or black text on a dark one, so each takes the palette
// colour of the same role, and the error red is lightened until it reads well
// on the palette's text background. The numbers themselves never change.
#pragma once

#include <QColor>
#include <QPalette>

#include "toolkit/controls.h"

namespace qtfrontend {

QColor ToQColor(toolkit::Color color, const QPalette& palette);

// A dark palette: its window text is lighter than its window.
bool IsDark(const QPalette& palette);

// The contrast of two colours as the WCAG defines it: 1 (none) to 21.
double ContrastRatio(const QColor& a, const QColor& b);

}  // namespace qtfrontend
