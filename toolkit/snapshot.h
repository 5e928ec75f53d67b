// A plain tree of values that describes a dialog for `--state` and for tests;
// batch mode writes it as JSON (frontend/batch/json_writer.h).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace toolkit {

class Form;

struct SnapshotValue;
using SnapshotArray = std::vector<SnapshotValue>;
using SnapshotObject = std::vector<std::pair<std::string, SnapshotValue>>;

struct SnapshotValue {
  std::variant<std::nullptr_t, bool, std::int64_t, std::string, SnapshotArray, SnapshotObject> value;

  SnapshotValue() : value(nullptr) {}
  SnapshotValue(std::nullptr_t) : value(nullptr) {}
  SnapshotValue(bool flag) : value(flag) {}
  SnapshotValue(int number) : value(static_cast<std::int64_t>(number)) {}
  SnapshotValue(std::int64_t number) : value(number) {}
  SnapshotValue(std::uint32_t number) : value(static_cast<std::int64_t>(number)) {}
  SnapshotValue(std::string text) : value(std::move(text)) {}
  SnapshotValue(const char* text) : value(std::string(text)) {}
  SnapshotValue(SnapshotArray array) : value(std::move(array)) {}
  SnapshotValue(SnapshotObject object) : value(std::move(object)) {}
};

template <typename T>
SnapshotArray SnapshotArrayOf(const T& values) {
  SnapshotArray array;
  for (const auto& v : values) array.emplace_back(v);
  return array;
}

// Each control under its name: text boxes and combo boxes {text, foreColor,
// items (combos only)}, labels {caption, foreColor}, frames {backColor,
// visible}, command buttons {enabled}, option buttons {selected}.
SnapshotObject SnapshotOfControls(const Form& form);

}  // namespace toolkit
