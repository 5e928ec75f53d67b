#include "memfile/unsigned_value.h"

#include <algorithm>
#include <vector>

#include "memread/digits.h"

namespace memfile {

namespace {

// Hexadecimal digits of any length as decimal: the decimal digits, least
// significant first, are multiplied by 16 and the next digit added, one
// hexadecimal digit at a time.
std::string HexToDecimal(const std::string& hex) {
  std::vector<int> digits{0};
  for (const char c : hex) {
    int carry = memread::DigitValue(c, 16);
    for (int& digit : digits) {
      const int sum = digit * 16 + carry;
      digit = sum % 10;
      carry = sum / 10;
    }
    for (; carry > 0; carry /= 10) digits.push_back(carry % 10);
  }
  while (digits.size() > 1 && digits.back() == 0) digits.pop_back();
  std::string text;
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) text += static_cast<char>('0' + *digit);
  return text;
}

}  // namespace

std::string UnsignedDecimal(const std::string& value, bool radixIsHex, int dataWidth) {
  if (radixIsHex) return HexToDecimal(value);
  if (!value.starts_with('-')) return value;
  return HexToDecimal(memread::DecimalToHex(value, dataWidth));
}

}  // namespace memfile
