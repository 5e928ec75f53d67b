/*
 * Builds the snapshot of a form's controls. Each control becomes an entry keyed by its name, in
 * the form's order, holding only the properties its kind is described by.
 */
#include "toolkit/snapshot.h"

#include "toolkit/controls.h"

namespace toolkit {

SnapshotObject SnapshotOfControls(const Form& form) {
  SnapshotObject controls;
  for (const auto& control : form.controls()) {
    SnapshotObject entry;
    // A kind with no case here keeps the empty object that entry starts as.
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
    // Entries are pairs in a vector rather than a map, so the form's order is kept and a repeated
    // name would appear twice.
    controls.emplace_back(control->name(), std::move(entry));
  }
  return controls;
}

}  // namespace toolkit
