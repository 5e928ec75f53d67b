// Well-formed UTF-8 as RFC 3629 defines it: no overlong forms, no surrogates
// (U+D800 to U+DFFF), nothing above U+10FFFF.
#pragma once

#include <cstddef>
#include <string_view>

namespace rules {

// The length in bytes (1 to 4) of the well-formed UTF-8 character that starts
// at text[at], or 0 when the bytes there are not one. at < text.size().
std::size_t Utf8CharacterLength(std::string_view text, std::size_t at);

}  // namespace rules
