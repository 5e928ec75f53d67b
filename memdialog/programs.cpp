/*
 * Builds, once, one program entry per memory variant, named by its AppTitle, whose factory creates
 * a MemoryDialog for that variant on the given platform.
 */
#include "memdialog/programs.h"

#include "memdialog/memory_dialog.h"

namespace memdialog {

const std::vector<toolkit::DialogProgram>& Programs() {
  // A function-local static, so the list is built on the first call only and shared after.
  static const std::vector<toolkit::DialogProgram> programs = [] {
    std::vector<toolkit::DialogProgram> list;
    for (const memorymodel::MemoryVariant* variant : memorymodel::MemoryVariants()) {
      // The factory keeps the variant pointer, so the variants must outlive the program list.
      list.push_back({variant->AppTitle, [variant](toolkit::Platform& platform) -> std::unique_ptr<toolkit::Dialog> {
                        return std::make_unique<MemoryDialog>(*variant, platform);
                      }});
    }
    return list;
  }();
  return programs;
}

}  // namespace memdialog
