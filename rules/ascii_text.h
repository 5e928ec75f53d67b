// ASCII character tests and upper case. They judge bytes and give the same
// answer under every locale, unlike <cctype>, which follows the process
// locale that the window toolkit adopts at start-up.
#pragma once

#include <string>

namespace rules::ascii {

constexpr bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// "0" to "9", "A" to "F" and "a" to "f".
constexpr bool IsHexDigit(char c) {
  return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

constexpr bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// "a" to "z" become "A" to "Z"; every other byte stays.
constexpr char UpperCase(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

inline std::string UpperCase(std::string text) {
  for (char& c : text) c = UpperCase(c);
  return text;
}

}  // namespace rules::ascii
