// Text bound for a terminal: bytes from a file or a path must not be able to
// move the cursor, clear the screen or change colours.
#pragma once

#include <string>
#include <string_view>

namespace rules {

// The text with every control character written as \xHH (two upper-case
// hexadecimal digits a byte): the bytes 0x00 to 0x1F and 0x7F, and the
// characters U+0080 to U+009F in UTF-8. Tab passes, as do the characters of
// `kept` (a renderer's own line feeds, say); every other byte is unchanged.
std::string EscapeControlCharacters(std::string_view text, std::string_view kept = "");

}  // namespace rules
