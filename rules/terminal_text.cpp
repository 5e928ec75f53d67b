/*
 * Copies text byte by byte, writing each C0 control byte and DEL (except tab and the bytes in
 * kept) and each C1 character's two UTF-8 bytes as \xHH escapes.
 */
#include "rules/terminal_text.h"

namespace rules {

namespace {

void AppendEscaped(std::string& out, unsigned char byte) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  out += "\\x";
  // High half-byte, then low: the escape byte 0x1B becomes "\x1B".
  out += kDigits[byte >> 4];
  out += kDigits[byte & 0xF];
}

}  // namespace

std::string EscapeControlCharacters(std::string_view text, std::string_view kept) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    const bool c0 = byte < 0x20 || byte == 0x7F;
    // In UTF-8, U+0080 to U+009F are C2 followed by 80 to 9F; both bytes are escaped and at then
    // skips the second one.
    const bool c1 = byte == 0xC2 && at + 1 < text.size() && static_cast<unsigned char>(text[at + 1]) >= 0x80 &&
                    static_cast<unsigned char>(text[at + 1]) <= 0x9F;
    if (c0 && byte != '\t' && kept.find(text[at]) == std::string_view::npos) {
      AppendEscaped(out, byte);
    } else if (c1) {
      AppendEscaped(out, byte);
      AppendEscaped(out, static_cast<unsigned char>(text[++at]));
    } else {
      out += text[at];
    }
  }
  return out;
}

}  // namespace rules
