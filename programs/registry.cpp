/*
 * Builds the registry once, on the first call, from the memory dialogs' programs followed by the
 * FIFO dialogs' programs; every later call returns that same vector.
 */
#include "programs/registry.h"

#include "fifodialog/programs.h"
#include "memdialog/programs.h"

namespace programs {

const std::vector<toolkit::DialogProgram>& Registry() {
  static const std::vector<toolkit::DialogProgram> registry = [] {
    std::vector<toolkit::DialogProgram> all;
    for (const auto* part : {&memdialog::Programs(), &fifodialog::Programs()}) {
      all.insert(all.end(), part->begin(), part->end());
    }
    return all;
  }();
  return registry;
}

}  // namespace programs
