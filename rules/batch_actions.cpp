/*
 * Declares the three batch actions every dialog shares, each bound to the given control. The
 * component name and the data width set text as if pasted, while the depth picks a list entry.
 */
#include "rules/batch_actions.h"

namespace rules {

using Effect = toolkit::BatchAction::Effect;

toolkit::BatchAction ComponentNameAction(const std::string& control) {
  return {"name", "TEXT", "Sets the component name, as if pasted.", control, Effect::SetText, "core1"};
}

toolkit::BatchAction DepthAction(const std::string& control) {
  return {"depth", "TEXT", "Picks this entry of the depth list.", control, Effect::PickEntry, ""};
}

toolkit::BatchAction DataWidthAction(const std::string& control) {
  return {"data-width", "TEXT", "Sets the data width, as if pasted.", control, Effect::SetText, "16"};
}

}  // namespace rules
