/*
 * Registers one dialog program under kAppTitle, whose factory builds a FifoDialog on the given
 * platform; the list is built on the first call.
 */
#include "fifodialog/programs.h"

#include "fifodialog/fifo_dialog.h"

namespace fifodialog {

const std::vector<toolkit::DialogProgram>& Programs() {
  static const std::vector<toolkit::DialogProgram> programs = {
      {kAppTitle, [](toolkit::Platform& platform) -> std::unique_ptr<toolkit::Dialog> {
         return std::make_unique<FifoDialog>(platform);
       }}};
  return programs;
}

}  // namespace fifodialog
