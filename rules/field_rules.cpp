#include "rules/field_rules.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace rules {

int JustANumeralOrBackspace(int keyAscii) {
  if (keyAscii >= '0' && keyAscii <= '9') return 1;
  if (keyAscii == 8) return 1;
  return 0;
}

namespace {

std::string UpperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool HasControlCharacter(const std::string& text) {
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 32 || code == 127) return true;
  }
  return false;
}

int KosherComponentName(const std::string& compName, const std::string& reservedName) {
  if (!compName.empty() && IsDigit(compName.front())) return 0;
  if (UpperCase(compName) == reservedName) return 0;
  if (HasControlCharacter(compName)) return 0;
  return 1;
}

double LeadingNumberValue(const std::string& text) {
  std::string s;
  for (const char c : text) {
    if (c != ' ' && c != '\t' && c != '\n') s += c;
  }
  if (s.size() >= 2 && s[0] == '&') {
    const char radix = static_cast<char>(std::toupper(static_cast<unsigned char>(s[1])));
    const int base = radix == 'H' ? 16 : radix == 'O' ? 8 : 0;
    if (base != 0) {
      double value = 0;
      for (std::size_t i = 2; i < s.size(); ++i) {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(s[i])));
        int digit = -1;
        if (IsDigit(c)) digit = c - '0';
        else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit < 0 || digit >= base) break;
        value = value * base + digit;
      }
      return value;
    }
  }
  // The longest leading decimal number, rebuilt in a form strtod reads.
  std::string number;
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) number += s[i++];
  bool digits = false;
  while (i < s.size() && IsDigit(s[i])) {
    number += s[i++];
    digits = true;
  }
  if (i < s.size() && s[i] == '.') {
    std::size_t j = i + 1;
    std::string fraction;
    while (j < s.size() && IsDigit(s[j])) fraction += s[j++];
    if (digits || !fraction.empty()) {
      number += '.' + fraction;
      digits = true;
      i = j;
    }
  }
  if (!digits) return 0;
  if (i < s.size() && std::strchr("EeDd", s[i]) != nullptr) {
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent += s[j++];
    bool exponentDigits = false;
    while (j < s.size() && IsDigit(s[j])) {
      exponent += s[j++];
      exponentDigits = true;
    }
    if (exponentDigits) number += exponent;
  }
  return std::strtod(number.c_str(), nullptr);
}

int KosherDataWidth(const std::string& dataWidth, int min, int max) {
  if (HasControlCharacter(dataWidth)) return 0;
  const double value = LeadingNumberValue(dataWidth);
  if (value < min || value > max) return 0;
  return 1;
}

bool RejectComponentNameKey(const std::string& storedName, int& keyAscii) {
  bool accepted = keyAscii == 8;
  if (storedName.size() < 8) {
    accepted = accepted || (keyAscii >= 'a' && keyAscii <= 'z') || (keyAscii >= 'A' && keyAscii <= 'Z') ||
               (keyAscii >= '0' && keyAscii <= '9') || keyAscii == '_' || keyAscii == '-';
  }
  if (accepted) return false;
  keyAscii = 0;
  return true;
}

bool RejectWidthKey(int& keyAscii) {
  if (JustANumeralOrBackspace(keyAscii) != 0) return false;
  keyAscii = 0;
  return true;
}

}  // namespace rules
