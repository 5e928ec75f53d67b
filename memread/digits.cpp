#include "memread/digits.h"

#include <algorithm>

#include "rules/number_text.h"

namespace memread {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

// Bits, most significant first, as hexadecimal with leading zeros dropped.
std::string BitsToHex(std::string_view bits) {
  std::string padded((4 - bits.size() % 4) % 4, '0');
  padded += bits;
  std::string hex;
  for (std::size_t i = 0; i < padded.size(); i += 4) {
    int digit = 0;
    for (std::size_t j = i; j < i + 4; ++j) digit = digit * 2 + (padded[j] == '1' ? 1 : 0);
    hex += kHexDigits[digit];
  }
  return rules::TruncateLeadingZerosAndSpaces(hex.empty() ? "0" : hex);
}

// Decimal digits as bits, most significant first, by halving the digits.
std::string DecimalToBits(std::string_view decimal) {
  std::string digits(decimal);
  std::string bits;
  while (!(digits.empty() || (digits.size() == 1 && digits[0] == '0'))) {
    std::string half;
    int carry = 0;
    for (const char c : digits) {
      const int value = carry * 10 + (c - '0');
      if (!half.empty() || value / 2 != 0) half += static_cast<char>('0' + value / 2);
      carry = value % 2;
    }
    bits += static_cast<char>('0' + carry);
    digits = half;
  }
  std::reverse(bits.begin(), bits.end());
  return bits.empty() ? "0" : bits;
}

// -value in two's complement of `width` bits, for 0 < value <= 2^(width-1).
std::string TwosComplement(std::string bits, std::size_t width) {
  bits.insert(0, width - bits.size(), '0');
  for (char& bit : bits) bit = bit == '0' ? '1' : '0';
  // Adds 1: the trailing ones become zeros and the last zero a one.
  for (auto it = bits.rbegin(); it != bits.rend(); ++it) {
    if (*it == '0') {
      *it = '1';
      break;
    }
    *it = '0';
  }
  return bits;
}

}  // namespace

int DigitValue(char c, int base) {
  int value = -1;
  if (c >= '0' && c <= '9') value = c - '0';
  if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  return value < base ? value : -1;
}

bool AllDigits(std::string_view text, int base) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [base](char c) { return DigitValue(c, base) >= 0; });
}

std::optional<std::uint32_t> DigitsValue(std::string_view text, int base) {
  if (!AllDigits(text, base)) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : text) {
    value = std::min<std::uint64_t>(
        value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(DigitValue(c, base)), kSaturated);
  }
  return static_cast<std::uint32_t>(value);
}

std::string DigitsText(std::uint32_t value, int base) {
  std::string text;
  do {
    text.insert(text.begin(), kHexDigits[value % static_cast<std::uint32_t>(base)]);
    value /= static_cast<std::uint32_t>(base);
  } while (value != 0);
  return text;
}

std::string BinaryToHex(std::string_view bits) {
  return BitsToHex(bits);
}

std::string OctalToHex(std::string_view digits) {
  std::string bits;
  for (const char c : digits) {
    const int value = c - '0';
    bits += {static_cast<char>('0' + (value >> 2 & 1)), static_cast<char>('0' + (value >> 1 & 1)),
             static_cast<char>('0' + (value & 1))};
  }
  return BitsToHex(bits);
}

std::string DecimalToHex(std::string_view decimal, int dataWidth) {
  const bool negative = !decimal.empty() && decimal.front() == '-';
  std::string bits = DecimalToBits(decimal.substr(negative ? 1 : 0));
  if (!negative || bits == "0") return BitsToHex(bits);
  // bits.size() is the magnitude's bit length: it fits `width` bits of two's
  // complement below that length, or at it when it is a power of two.
  const bool powerOfTwo = bits.find('1', 1) == std::string::npos;
  const std::size_t needed = bits.size() + (powerOfTwo ? 0 : 1);
  const std::size_t width = std::max(needed, static_cast<std::size_t>(std::max(dataWidth, 1)));
  return BitsToHex(TwosComplement(std::move(bits), width));
}

}  // namespace memread
