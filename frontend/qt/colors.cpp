/*
 * Maps dialog colour numbers to QColors against a palette and measures contrast with the WCAG
 * luminance formula. System colours always take palette roles; under a dark palette four fixed
 * colours take roles too, and red is lightened with ContrastRatio as the measure.
 */
#include "frontend/qt/colors.h"

#include <algorithm>
#include <cmath>

namespace qtfrontend {

namespace {

// Bits 0 to 7 give red, 8 to 15 green and 16 to 23 blue; higher bits are ignored.
QColor Literal(toolkit::Color color) {
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

double RelativeLuminance(const QColor& color) {
  const auto linear = [](double channel) {
    // Turns an sRGB channel into linear light; the weights below give green the largest share of
    // brightness.
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

// The error red, lightened in small steps until it stands out from the text
// background well beyond the 3:1 a warning colour needs.
QColor ReadableRed(const QPalette& palette) {
  const QColor background = palette.color(QPalette::Base);
  QColor red = Literal(toolkit::kRed);
  // Stops at 4.5:1 or once lightness reaches 0.8, whichever comes first, so the loop ends even
  // when no red reaches that ratio. Hue 0 and full saturation hold throughout.
  for (double lightness = red.lightnessF(); ContrastRatio(red, background) < 4.5 && lightness < 0.8;) {
    lightness += 0.02;
    red = QColor::fromHslF(0, 1, static_cast<float>(lightness));
  }
  return red;
}

}  // namespace

bool IsDark(const QPalette& palette) {
  return palette.color(QPalette::WindowText).lightness() > palette.color(QPalette::Window).lightness();
}

QColor ToQColor(toolkit::Color color, const QPalette& palette) {
  if (color == toolkit::kSystemWindowText) return palette.color(QPalette::WindowText);
  if (color == toolkit::kSystemWindow) return palette.color(QPalette::Button);
  if (IsDark(palette)) {
    if (color == toolkit::kLightGray) return palette.color(QPalette::Window);
    if (color == toolkit::kWhite) return palette.color(QPalette::Base);
    if (color == toolkit::kBlack) return palette.color(QPalette::Text);
    if (color == toolkit::kRed) return ReadableRed(palette);
  }
  return Literal(color);
}

double ContrastRatio(const QColor& a, const QColor& b) {
  const double first = RelativeLuminance(a) + 0.05;
  const double second = RelativeLuminance(b) + 0.05;
  // The larger value is divided by the smaller, so argument order does not matter; white against
  // black gives 1.05 / 0.05 = 21.
  return std::max(first, second) / std::min(first, second);
}

}  // namespace qtfrontend
