/*
 * Implements control behaviour. Text changes go through setText, which runs Change only when the
 * text really changes, while pick sets the list text directly and runs Click. type sends each key
 * through pressKey and then setText. The Form owns its controls through unique_ptr, so references
 * returned by add stay valid as the vector grows. Selecting an option asks the owning form to
 * clear the other option buttons with the same container name.
 */
#include "toolkit/controls.h"

#include <algorithm>

namespace toolkit {

// definition_ is declared before the copied fields, so they read from the moved-in member rather
// than the moved-from parameter.
Control::Control(Form& owner, ControlDefinition definition)
    : owner_(owner),
      definition_(std::move(definition)),
      caption_(definition_.caption),
      foreColor_(definition_.foreColor),
      backColor_(definition_.backColor),
      enabled_(definition_.enabled) {}

void Control::setText(const std::string& text) {
  if (kind() == ControlKind::DropDownList) {
    const auto entry = std::find(items_.begin(), items_.end(), text);
    if (entry == items_.end()) return;  // a pick-only list holds only its entries
    // A drop-down list's text goes through pick, so Click runs and Change never does.
    pick(static_cast<int>(entry - items_.begin()));
    return;
  }
  if (text == text_) return;
  text_ = text;
  if (Change) Change();
}

void Control::clear() {
  items_.clear();
  listIndex_ = -1;
  if (kind() == ControlKind::DropDownList) text_.clear();
}

void Control::pick(int index) {
  // Any index outside 0 to size-1, including -1, leaves the list unchanged and runs no Click.
  if (index < 0 || index >= static_cast<int>(items_.size())) return;
  listIndex_ = index;
  text_ = items_[static_cast<std::size_t>(index)];
  if (Click) Click();
}

int Control::pressKey(int keyAscii) {
  if (KeyPress) KeyPress(keyAscii);
  return keyAscii;
}

void Control::type(int keyAscii) {
  const int received = pressKey(keyAscii);
  // A KeyPress handler that set the code to 0 discards the key: the text is not touched and Change
  // does not run.
  if (received == 0) return;
  std::string next = text_;
  if (received == kBackspace) {
    // Backspace on an empty text does nothing and runs no Change.
    if (next.empty()) return;
    next.pop_back();
  } else {
    next.push_back(static_cast<char>(received));
  }
  setText(next);
}

void Control::click() {
  if (enabled_ && Click) Click();
}

void Control::select() {
  selected_ = true;
  owner_.clearOtherOptions(*this);
}

Control& Form::add(ControlDefinition definition) {
  controls_.push_back(std::make_unique<Control>(*this, std::move(definition)));
  return *controls_.back();
}

Control* Form::find(const std::string& name) const {
  for (const auto& control : controls_) {
    if (control->name() == name) return control.get();
  }
  return nullptr;
}

void Form::clearOtherOptions(const Control& selected) {
  for (const auto& control : controls_) {
    // Groups compare container names only, so all option buttons with an empty container form one
    // group for the whole form.
    if (control.get() != &selected && control->kind() == ControlKind::OptionButton &&
        control->definition().container == selected.definition().container) {
      control->selected_ = false;
    }
  }
}

}  // namespace toolkit
