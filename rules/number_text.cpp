#include "rules/number_text.h"

#include <cstdint>

namespace rules {

std::string TruncateLeadingZerosAndSpaces(const std::string& inputString) {
  std::string s = inputString;
  bool minus = !s.empty() && s.front() == '-';
  if (minus) s.erase(0, 1);
  std::size_t first = 0;
  while (first < s.size() && (s[first] == '0' || s[first] == ' ')) ++first;
  if (first == s.size() && !s.empty()) {
    // Only zeros and blanks: keep the last one, and a zero has no sign.
    first = s.size() - 1;
    minus = false;
  }
  s.erase(0, first);
  return minus ? "-" + s : s;
}

namespace {

// 0..15 for a hexadecimal digit in either case, -1 for any other character.
int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Bits the leading digit adds below the other digits' 4 each.
int LeadingDigitBits(int digit) {
  if (digit >= 8) return 4;
  if (digit >= 4) return 3;
  if (digit >= 2) return 2;
  return 1;
}

}  // namespace

std::string ConvertHexToDecimal(const std::string& hexString, int dataWidth, bool isItSigned) {
  const std::string s = TruncateLeadingZerosAndSpaces(hexString);
  if (s.empty()) return "0";
  const auto n = static_cast<long long>(s.size());
  const int first = HexDigitValue(s.front());
  // A text that is not hexadecimal digits has no value: treated like a value
  // that does not fit.
  if (first < 0) return "";
  const long long bits = 4 * (n - 1) + LeadingDigitBits(first);
  if (bits > dataWidth || bits > 64) return "";
  std::uint64_t value = 0;
  for (const char c : s) {
    const int digit = HexDigitValue(c);
    if (digit < 0) return "";
    value = value * 16 + static_cast<std::uint64_t>(digit);
  }
  if (isItSigned && dataWidth <= 64) {
    const std::uint64_t signBit = std::uint64_t{1} << (dataWidth - 1);
    // 2^dataWidth - value, in arithmetic modulo 2^64 so that width 64 works too.
    if (value >= signBit) {
      std::string negative = "-";
      negative += std::to_string((signBit - value) + signBit);
      return negative;
    }
  }
  return std::to_string(value);
}

}  // namespace rules
