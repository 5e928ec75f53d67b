/*
 * Writes JSON text. JsonQuote makes a string literal of any bytes, escaping control characters and
 * bytes outside well-formed UTF-8. Write walks a snapshot value recursively, and WriteList lays
 * out arrays and objects either on one line or indented two blanks per level.
 */
#include "frontend/batch/json_writer.h"

#include <cstdio>

#include "rules/utf8_text.h"

namespace batch {

namespace {

void AppendEscaped(std::string& out, unsigned code) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "\\u%04x", code);
  out += buffer;
}

void Write(std::string& out, const toolkit::SnapshotValue& value, bool indented, int depth);

void NewLine(std::string& out, bool indented, int depth) {
  if (!indented) return;
  out += '\n';
  out.append(static_cast<std::size_t>(depth) * 2, ' ');
}

// On one line, items are separated by ", ". Indented, they are separated by "," and a line break
// one level deeper. An empty list stays "[]" or "{}" with no break, as in {"a": 1, "b": []}.
template <typename Items, typename WriteItem>
void WriteList(std::string& out, const Items& items, char open, char close, bool indented, int depth,
               WriteItem writeItem) {
  out += open;
  bool first = true;
  for (const auto& item : items) {
    if (!first) out += indented ? "," : ", ";
    first = false;
    NewLine(out, indented, depth + 1);
    writeItem(item);
  }
  if (!items.empty()) NewLine(out, indented, depth);
  out += close;
}

void Write(std::string& out, const toolkit::SnapshotValue& value, bool indented, int depth) {
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::nullptr_t>) {
          out += "null";
        } else if constexpr (std::is_same_v<T, bool>) {
          out += v ? "true" : "false";
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
          out += std::to_string(v);
        } else if constexpr (std::is_same_v<T, std::string>) {
          out += JsonQuote(v);
        } else if constexpr (std::is_same_v<T, toolkit::SnapshotArray>) {
          WriteList(out, v, '[', ']', indented, depth,
                    [&](const toolkit::SnapshotValue& item) { Write(out, item, indented, depth + 1); });
        } else {
          // Every remaining alternative is written as an object, each member's first as its key
          // and its second as the value.
          WriteList(out, v, '{', '}', indented, depth, [&](const auto& member) {
            out += JsonQuote(member.first);
            out += ": ";
            Write(out, member.second, indented, depth + 1);
          });
        }
      },
      value.value);
}

}  // namespace

std::string JsonQuote(const std::string& text) {
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c < 0x20 || c == 0x7F) {
      // DEL is escaped along with the control characters below 0x20.
      AppendEscaped(out, c);
    } else if (c >= 0x80) {
      // Well-formed UTF-8 passes as it is; any other byte is taken as an 8-bit character.
      const std::size_t length = rules::Utf8CharacterLength(text, i);
      // A zero length marks a byte that does not begin well-formed UTF-8; only that byte is
      // escaped, and the next byte is tried on its own.
      if (length == 0) {
        AppendEscaped(out, c);
      } else {
        out.append(text, i, length);
        i += length;
        continue;
      }
    } else {
      out += static_cast<char>(c);
    }
    ++i;
  }
  out += '"';
  return out;
}

std::string ToJson(const toolkit::SnapshotValue& value, bool indented) {
  std::string out;
  Write(out, value, indented, 0);
  return out;
}

}  // namespace batch
