#include "rules/field_rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "rules/ascii_text.h"

namespace rules {

using ascii::IsDigit;

bool JustANumeralOrBackspace(int keyAscii) {
  return (keyAscii >= '0' && keyAscii <= '9') || keyAscii == 8;
}

bool HasControlCharacter(const std::string& text) {
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 32 || code == 127) return true;
  }
  return false;
}

bool KosherComponentName(const std::string& compName, const std::string& reservedName) {
  if (!compName.empty() && IsDigit(compName.front())) return false;
  if (ascii::UpperCase(compName) == reservedName) return false;
  return !HasControlCharacter(compName);
}

namespace {

// An exponent this large is out of a double's range whatever the digits.
constexpr long long kFarBeyondAnyDouble = 1'000'000'000;

// The value of the digits after "&H" or "&O", up to the first that is not one.
double RadixValue(std::string_view digits, int base) {
  double value = 0;
  for (const char c : digits) {
    const char upper = ascii::UpperCase(c);
    int digit = -1;
    if (IsDigit(upper))
      digit = upper - '0';
    else if (upper >= 'A' && upper <= 'F')
      digit = upper - 'A' + 10;
    if (digit < 0 || digit >= base) break;
    value = value * base + digit;
  }
  return value;
}

// The longest leading decimal number: optional sign, digits with an optional
// fraction, and an exponent after E or D. Read with std::from_chars, which
// knows no locale, so "4.5" is four and a half under every locale.
double DecimalValue(std::string_view s) {
  std::string number;
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    if (s[i] == '-') number += '-';
    ++i;
  }
  // The power of ten just above the first significant digit: the value lies
  // in [0.1, 1) times ten to it, so a value too far out for a double is too
  // large exactly when it is positive.
  long long order = 0;
  bool significant = false;
  bool digits = false;
  for (; i < s.size() && IsDigit(s[i]); ++i) {
    number += s[i];
    digits = true;
    significant = significant || s[i] != '0';
    if (significant) ++order;
  }
  if (i < s.size() && s[i] == '.') {
    std::size_t j = i + 1;
    std::string fraction;
    for (; j < s.size() && IsDigit(s[j]); ++j) {
      fraction += s[j];
      if (!significant && s[j] == '0') --order;
      significant = significant || s[j] != '0';
    }
    if (digits || !fraction.empty()) {
      number += '.' + fraction;
      digits = true;
      i = j;
    }
  }
  if (!digits) return 0;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    std::size_t j = i + 1;
    std::string exponent = "e";
    const bool negative = j < s.size() && s[j] == '-';
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent += s[j++];
    long long power = 0;
    for (; j < s.size() && IsDigit(s[j]); ++j) {
      exponent += s[j];
      power = std::min(power * 10 + (s[j] - '0'), kFarBeyondAnyDouble);
    }
    if (exponent.size() > 1 && IsDigit(exponent.back())) {
      number += exponent;
      order += negative ? -power : power;
    }
  }
  double value = 0;
  const auto read = std::from_chars(number.data(), number.data() + number.size(), value);
  if (read.ec != std::errc::result_out_of_range) return value;
  // Beyond a double, as the C library reads it: infinity or zero, signed.
  const double magnitude = order > 0 ? HUGE_VAL : 0.0;
  return number.front() == '-' ? -magnitude : magnitude;
}

}  // namespace

double LeadingNumberValue(const std::string& text) {
  std::string s;
  for (const char c : text) {
    if (c != ' ' && c != '\t' && c != '\n') s += c;
  }
  if (s.size() >= 2 && s[0] == '&') {
    const char radix = ascii::UpperCase(s[1]);
    if (radix == 'H') return RadixValue(std::string_view(s).substr(2), 16);
    if (radix == 'O') return RadixValue(std::string_view(s).substr(2), 8);
  }
  return DecimalValue(s);
}

bool KosherDataWidth(const std::string& dataWidth, int min, int max) {
  if (HasControlCharacter(dataWidth)) return false;
  const double value = LeadingNumberValue(dataWidth);
  return value >= min && value <= max;
}

bool RejectComponentNameKey(const std::string& storedName, int& keyAscii) {
  bool accepted = keyAscii == 8;
  if (storedName.size() < kLongestTypedComponentName) {
    accepted = accepted || (keyAscii >= 'a' && keyAscii <= 'z') || (keyAscii >= 'A' && keyAscii <= 'Z') ||
               (keyAscii >= '0' && keyAscii <= '9') || keyAscii == '_' || keyAscii == '-';
  }
  if (accepted) return false;
  keyAscii = 0;
  return true;
}

bool RejectWidthKey(int& keyAscii) {
  if (JustANumeralOrBackspace(keyAscii)) return false;
  keyAscii = 0;
  return true;
}

std::string ComponentNameRule(const std::string& reservedName) {
  return "letters, digits, _ and -, not starting with a digit, not " + reservedName + " in any letter case; at most " +
         std::to_string(kLongestTypedComponentName) + " characters";
}

std::string WidthRule(int min, int max) {
  return std::to_string(min) + " to " + std::to_string(max) + " bits";
}

}  // namespace rules
