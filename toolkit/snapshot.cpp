#include "toolkit/snapshot.h"

#include <cstdio>

#include "toolkit/controls.h"

namespace toolkit {

SnapshotObject SnapshotOfControls(const Form& form) {
  SnapshotObject controls;
  for (const auto& control : form.controls()) {
    SnapshotObject entry;
    switch (control->kind()) {
      case ControlKind::TextBox:
        entry = {{"text", control->text()}, {"foreColor", control->foreColor()}};
        break;
      case ControlKind::ComboBox:
      case ControlKind::DropDownList:
        entry = {{"text", control->text()},
                 {"foreColor", control->foreColor()},
                 {"items", SnapshotArrayOf(control->items())}};
        break;
      case ControlKind::Label:
        entry = {{"caption", control->caption()}, {"foreColor", control->foreColor()}};
        break;
      case ControlKind::Frame:
        entry = {{"backColor", control->backColor()}, {"visible", control->visible()}};
        break;
      case ControlKind::CommandButton:
        entry = {{"enabled", control->enabled()}};
        break;
      case ControlKind::OptionButton:
        entry = {{"selected", control->selected()}};
        break;
    }
    controls.emplace_back(control->name(), std::move(entry));
  }
  return controls;
}

namespace {

// Length of the valid UTF-8 sequence starting at text[i], or 0.
std::size_t Utf8SequenceLength(const std::string& text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  std::size_t length = 0;
  if (lead >= 0xC2 && lead <= 0xDF) length = 2;
  else if (lead >= 0xE0 && lead <= 0xEF) length = 3;
  else if (lead >= 0xF0 && lead <= 0xF4) length = 4;
  else return 0;
  if (i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  }
  return length;
}

void AppendEscaped(std::string& out, unsigned code) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "\\u%04x", code);
  out += buffer;
}

void Write(std::string& out, const SnapshotValue& value, bool indented, int depth);

void NewLine(std::string& out, bool indented, int depth) {
  if (!indented) return;
  out += '\n';
  out.append(static_cast<std::size_t>(depth) * 2, ' ');
}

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

void Write(std::string& out, const SnapshotValue& value, bool indented, int depth) {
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
        } else if constexpr (std::is_same_v<T, SnapshotArray>) {
          WriteList(out, v, '[', ']', indented, depth,
                    [&](const SnapshotValue& item) { Write(out, item, indented, depth + 1); });
        } else {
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
      AppendEscaped(out, c);
    } else if (c >= 0x80) {
      // Valid UTF-8 passes as it is; any other byte is taken as an 8-bit character.
      const std::size_t length = Utf8SequenceLength(text, i);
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

std::string ToJson(const SnapshotValue& value, bool indented) {
  std::string out;
  Write(out, value, indented, 0);
  return out;
}

}  // namespace toolkit
