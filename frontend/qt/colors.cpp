#include "frontend/qt/colors.h"

#include <QGuiApplication>
#include <QPalette>

namespace qtfrontend {

QColor ToQColor(toolkit::Color color) {
  const QPalette palette = QGuiApplication::palette();
  if (color == toolkit::kSystemWindowText) return palette.color(QPalette::WindowText);
  if (color == toolkit::kSystemWindow) return palette.color(QPalette::Button);
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

}  // namespace qtfrontend
