// The pieces of Generate's one error message, shared by every dialog.
#pragma once

#include <string>

namespace rules {

// Appends a failure: after a line feed and "and " when the message already
// holds one.
void AddFailure(std::string& message, const std::string& failure);

// The failure text for a component name, or "" when it is acceptable.
std::string ComponentNameFailure(const std::string& componentName, const std::string& reservedName);

// The failure text for a width field ("data width", "address width"), or "".
std::string WidthFailure(const std::string& width, const std::string& what, int min, int max);

// The two-line failure text of a width that is given but not acceptable.
std::string IllegalWidthFailure(const std::string& what, int min, int max);

}  // namespace rules
