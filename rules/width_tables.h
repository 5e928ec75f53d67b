// Limit texts for every data width from 2 to 32 bits: a value text fits a
// width when it is not longer, and not greater by character code, than the
// text of the largest value of that width.
#pragma once

#include <array>
#include <string>

namespace rules {

inline constexpr int kFirstTableWidth = 2;
inline constexpr int kLastTableWidth = 32;
inline constexpr std::size_t kTableWidths = kLastTableWidth - kFirstTableWidth + 1;  // 31

enum class Sign { Positive = 0, Negative = 1 };

// The six tables, laid out flat as the dialogs hold them: element w - 2 for
// width w; the signed tables hold two entries per width, element
// 2 * (w - 2) + sign, so the positive and negative entry of a width are
// neighbours.
struct WidthTables {
  std::array<int, kTableWidths> HexDigitCount{};
  std::array<std::string, kTableWidths> HexMaxValue;
  std::array<std::string, kTableWidths> UnsignedMaxValue;
  std::array<int, kTableWidths> UnsignedMaxDigits{};
  std::array<std::string, 2 * kTableWidths> SignedLimit;
  std::array<int, 2 * kTableWidths> SignedLimitDigits{};

  // Lookups by width (2..32) and sign.
  int hexDigitCount(int w) const;
  const std::string& hexMaxValue(int w) const;
  const std::string& unsignedMaxValue(int w) const;
  int unsignedMaxDigits(int w) const;
  const std::string& signedLimit(Sign sign, int w) const;
  int signedLimitDigits(Sign sign, int w) const;
};

// Each fills one table and touches nothing else.
void FillHexDigitCount(WidthTables& tables);
void FillHexMaxValue(WidthTables& tables);
void FillSignedLimit(WidthTables& tables);
void FillSignedLimitDigits(WidthTables& tables);
void FillUnsignedMaxValue(WidthTables& tables);
void FillUnsignedMaxDigits(WidthTables& tables);

// Tables with all six filled.
WidthTables FilledWidthTables();

// The limit comparison: a value text v fits the limit text L of digit count D
// when it is shorter than D, or exactly D long and not greater than L by
// character code from left to right.
bool FitsLimit(const std::string& v, int D, const std::string& L);

}  // namespace rules
