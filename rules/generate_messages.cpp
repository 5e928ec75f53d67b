/*
 * Builds the failure texts that a dialog's Generate step joins into one message. Each check
 * returns "" when its field passes, and AddFailure joins the non-empty ones, so two failures read
 * "first\nand second".
 */
#include "rules/generate_messages.h"

#include "rules/ascii_text.h"
#include "rules/field_rules.h"

namespace rules {

void AddFailure(std::string& message, const std::string& failure) {
  // The first failure goes in bare, and each later one starts a new line with "and ".
  if (!message.empty()) message += "\nand ";
  message += failure;
}

std::string ComponentNameFailure(const std::string& componentName, const std::string& reservedName) {
  if (componentName.empty()) return "component name not specified";
  if (ascii::UpperCase(componentName) == reservedName) {
    return "component name \"" + componentName + "\" is a reserved keyword";
  }
  // A pasted control character would break the hand-off line.
  if (HasControlCharacter(componentName)) return "illegal component name specified";
  // By here the name is non-empty, not reserved and free of control characters, so
  // KosherComponentName can refuse it only for a leading digit, which is what this text names.
  if (!KosherComponentName(componentName, reservedName)) {
    return "illegal component name specified\n(names must not begin with a number)";
  }
  return "";
}

std::string WidthFailure(const std::string& width, const std::string& what, int min, int max) {
  // An empty field gets "not specified" rather than the range text.
  if (width.empty()) return what + " not specified";
  if (!KosherDataWidth(width, min, max)) return IllegalWidthFailure(what, min, max);
  return "";
}

std::string IllegalWidthFailure(const std::string& what, int min, int max) {
  return "illegal " + what + " specified\n (range is " + std::to_string(min) + " through " + std::to_string(max) +
         " bits)";
}

}  // namespace rules
