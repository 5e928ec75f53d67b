// Number texts in the bases memory files use: reading addresses, and turning
// binary, octal and decimal values into hexadecimal.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace memread {

// 0 to base - 1 for a digit of the base in either letter case, -1 otherwise.
int DigitValue(char c, int base);

// True when the text is one or more digits of the base.
bool AllDigits(std::string_view text, int base);

// The value of one or more digits of the base, saturated at kSaturated (far
// beyond any address); none when the text is not such digits.
inline constexpr std::uint32_t kSaturated = 1u << 30;
std::optional<std::uint32_t> DigitsValue(std::string_view text, int base);

// The value in the base, upper-case digits, no leading zeros.
std::string DigitsText(std::uint32_t value, int base);

// Binary or octal digits (checked by the caller) as hexadecimal: upper case,
// leading zeros dropped.
std::string BinaryToHex(std::string_view bits);
std::string OctalToHex(std::string_view digits);

// A decimal value (digits with an optional leading "-", checked by the
// caller) as hexadecimal. A negative value is written in two's complement of
// the data width when it fits it, else of the fewest bits that hold it, so
// that a value too wide for the data width stays too wide.
std::string DecimalToHex(std::string_view decimal, int dataWidth);

}  // namespace memread
