// Hand-built contents of a clean coefficient file, as the reader returns them.
#pragma once

#include <string>

#include "coe/coe_reader.h"

namespace memtest {

inline coe::HeaderRecord Stated(const std::string& keyword, const std::string& value) {
  return {1, keyword, value};
}

// Every slot holds fill; no header statement is given.
inline coe::CoeFileContents Contents(const std::string& depthInUse, const std::string& fill = "0") {
  coe::CoeFileContents contents;
  contents.depthInUse = depthInUse;
  contents.initValues.fill(fill);
  return contents;
}

}  // namespace memtest
