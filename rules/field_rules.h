// The rules every dialog judges its input with: component names, widths and
// single keystrokes. Each returns true for acceptable.
#pragma once

#include <cstddef>
#include <string>

namespace rules {

// True for the digits "0" to "9" and backspace (8).
bool JustANumeralOrBackspace(int keyAscii);

// True unless the name begins with a digit, equals reservedName in any letter
// case, or holds a control character (which would break a hand-off line).
// The name must not be empty.
bool KosherComponentName(const std::string& compName, const std::string& reservedName);

// True when the leading-number value of the text lies in min..max inclusive
// and the text holds no control character.
bool KosherDataWidth(const std::string& dataWidth, int min, int max);

// The number at the start of a text, after every blank, tab and line feed is
// removed: &H hexadecimal, &O octal, or a decimal number with optional sign,
// fraction and exponent (E or D). 0 when the text starts with no number.
double LeadingNumberValue(const std::string& text);

// True when the text holds a character of code 0 to 31 or 127.
bool HasControlCharacter(const std::string& text);

// The longest component name the keystroke rule lets a user type.
inline constexpr std::size_t kLongestTypedComponentName = 8;

// The component-name keystroke rule: letters, digits, "_", "-" and backspace
// while storedName is shorter than 8 characters, only backspace from then on.
// A rejected key becomes 0; returns true when the key was rejected.
bool RejectComponentNameKey(const std::string& storedName, int& keyAscii);

// The width fields' keystroke rule: only digits and backspace. A rejected key
// becomes 0; returns true when the key was rejected.
bool RejectWidthKey(int& keyAscii);

// The rules above in one line each, as a field's tooltip tells them: the
// component name's (what may be typed, and what KosherComponentName refuses)
// and a width's ("2 to 31 bits").
std::string ComponentNameRule(const std::string& reservedName);
std::string WidthRule(int min, int max);

}  // namespace rules
