/*
 * Fills the six limit tables for widths 2 to 32 by computing each width's largest values in 64-bit
 * arithmetic and writing them as hexadecimal or decimal text. ForEachWidth and ForEachSignAndWidth
 * drive every fill over the same widths, and the lookups go through at(), so a width outside 2..32
 * throws std::out_of_range. FitsLimit then compares a value text with one of these limits.
 */
#include "rules/width_tables.h"

#include <cstdint>
#include <string>

namespace rules {

namespace {

// Index of width w in the per-width tables; at() reports a width outside 2..32.
std::size_t WidthIndex(int w) {
  return static_cast<std::size_t>(w - kFirstTableWidth);
}

std::size_t SignedIndex(Sign sign, int w) {
  // Width 3 gives positive entry 2 and negative entry 3.
  return 2 * WidthIndex(w) + static_cast<std::size_t>(sign);
}

std::uint64_t AllOnes(int w) {
  // w is at most 32, so the shift stays below 64: w = 8 gives 255.
  return (std::uint64_t{1} << w) - 1;
}

std::uint64_t SignedLimitValue(Sign sign, int w) {
  const std::uint64_t half = std::uint64_t{1} << (w - 1);
  // The positive limit is 2^(w-1) - 1 and the negative one is the magnitude 2^(w-1), written
  // without a minus sign: w = 8 gives 127 and 128.
  return sign == Sign::Positive ? half - 1 : half;
}

std::string HexText(std::uint64_t value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  // The do-while writes "0" for zero, and each digit is put in front: 255 becomes "F", then "FF".
  do {
    text.insert(text.begin(), kDigits[value % 16]);
    value /= 16;
  } while (value != 0);
  return text;
}

template <typename Fill>
void ForEachWidth(Fill fill) {
  for (int w = kFirstTableWidth; w <= kLastTableWidth; ++w) fill(w);
}

template <typename Fill>
void ForEachSignAndWidth(Fill fill) {
  ForEachWidth([&](int w) {
    fill(Sign::Positive, w);
    fill(Sign::Negative, w);
  });
}

}  // namespace

int WidthTables::hexDigitCount(int w) const {
  return HexDigitCount.at(WidthIndex(w));
}
const std::string& WidthTables::hexMaxValue(int w) const {
  return HexMaxValue.at(WidthIndex(w));
}
const std::string& WidthTables::unsignedMaxValue(int w) const {
  return UnsignedMaxValue.at(WidthIndex(w));
}
int WidthTables::unsignedMaxDigits(int w) const {
  return UnsignedMaxDigits.at(WidthIndex(w));
}
const std::string& WidthTables::signedLimit(Sign sign, int w) const {
  return SignedLimit.at(SignedIndex(sign, w));
}
int WidthTables::signedLimitDigits(Sign sign, int w) const {
  return SignedLimitDigits.at(SignedIndex(sign, w));
}

void FillHexDigitCount(WidthTables& tables) {
  // Rounds up to whole hexadecimal digits: w = 5 and w = 8 give 2, w = 32 gives 8.
  ForEachWidth([&](int w) { tables.HexDigitCount[WidthIndex(w)] = (w + 3) / 4; });
}

void FillHexMaxValue(WidthTables& tables) {
  ForEachWidth([&](int w) { tables.HexMaxValue[WidthIndex(w)] = HexText(AllOnes(w)); });
}

void FillUnsignedMaxValue(WidthTables& tables) {
  ForEachWidth([&](int w) { tables.UnsignedMaxValue[WidthIndex(w)] = std::to_string(AllOnes(w)); });
}

void FillUnsignedMaxDigits(WidthTables& tables) {
  ForEachWidth(
      [&](int w) { tables.UnsignedMaxDigits[WidthIndex(w)] = static_cast<int>(std::to_string(AllOnes(w)).size()); });
}

void FillSignedLimit(WidthTables& tables) {
  ForEachSignAndWidth(
      [&](Sign sign, int w) { tables.SignedLimit[SignedIndex(sign, w)] = std::to_string(SignedLimitValue(sign, w)); });
}

void FillSignedLimitDigits(WidthTables& tables) {
  ForEachSignAndWidth([&](Sign sign, int w) {
    // The length of the limit text: w = 8 gives 3 for both "127" and "128".
    tables.SignedLimitDigits[SignedIndex(sign, w)] = static_cast<int>(std::to_string(SignedLimitValue(sign, w)).size());
  });
}

WidthTables FilledWidthTables() {
  WidthTables tables;
  FillHexDigitCount(tables);
  FillHexMaxValue(tables);
  FillSignedLimit(tables);
  FillSignedLimitDigits(tables);
  FillUnsignedMaxValue(tables);
  FillUnsignedMaxDigits(tables);
  return tables;
}

bool FitsLimit(const std::string& v, int D, const std::string& L) {
  const auto length = static_cast<long long>(v.size());
  // A shorter text fits without looking at its digits. For one of the same length, the character
  // comparison matches numeric order for decimal digits: with L "255" and D 3, "200" fits and
  // "256" does not.
  if (length < D) return true;
  if (length > D) return false;
  return v.compare(L) <= 0;  // by character code, as unsigned characters
}

}  // namespace rules
