// The batch actions on the fields every dialog has, declared once for all.
#pragma once

#include <string>

#include "toolkit/batch_action.h"

namespace rules {

// --name TEXT: sets the component name in the text box `control`.
toolkit::BatchAction ComponentNameAction(const std::string& control);
// --depth TEXT: picks an entry of the depth list in the combo box `control`.
toolkit::BatchAction DepthAction(const std::string& control);
// --data-width TEXT: sets the data width in the combo box `control`.
toolkit::BatchAction DataWidthAction(const std::string& control);

}  // namespace rules
