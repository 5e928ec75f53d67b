// An action of batch mode as a dialog declares it: the option that asks for
// it, what --help says of it, and what it does with which control of its form.
#pragma once

#include <string>

namespace toolkit {

struct BatchAction {
  enum class Effect {
    SetText,    // sets the control's text to the value, as if pasted
    PickEntry,  // picks the entry of the control's list that is the value; any other is a usage error
    Select,     // selects the option button
    LoadFile,   // clicks the button, and the file dialog it opens returns the value as a path
    Click       // clicks the button, unless it is disabled
  };

  std::string option;       // given as --option
  std::string valueName;    // the value as --help names it; empty for an option without a value
  std::string description;  // the option's description in --help
  std::string control;      // the name of the control of the form it works on
  Effect effect;
  std::string example;  // its value in the batch example of --help; empty keeps it out of the example
};

}  // namespace toolkit
