/*
 * Builds a new font on each call; the style hint picks a sans serif fallback.
 */
#include "frontend/qt/form_font.h"

namespace qtfrontend {

QFont FormFont() {
  QFont font("Sans Serif");
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(8.25);
  font.setBold(true);
  return font;
}

}  // namespace qtfrontend
