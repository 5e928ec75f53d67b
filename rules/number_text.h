// Number texts: normalising them and turning hexadecimal into decimal.
#pragma once

#include <string>

namespace rules {

// Removes leading zeros and blanks after an optional leading "-"; one
// character is always left of a non-empty text, and a lone zero loses its
// minus sign.
std::string TruncateLeadingZerosAndSpaces(const std::string& inputString);

// The decimal text of a hexadecimal value (upper-case digits, optionally
// preceded by zeros and blanks), or "" when it needs more than dataWidth bits.
// With isItSigned, a value whose sign bit is set reads as negative.
std::string ConvertHexToDecimal(const std::string& hexString, int dataWidth, bool isItSigned);

}  // namespace rules
