// What `memfile --help` prints.
#pragma once

#include <string>

namespace memfile {

std::string HelpText();

}  // namespace memfile
