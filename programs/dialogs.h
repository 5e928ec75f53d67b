// The dialog of each program, for its own entry point and for the window
// program, which holds all four.
#pragma once

#include <memory>

#include "fifodialog/fifo_dialog.h"
#include "memdialog/memory_dialog.h"

namespace programs {

struct DialogProgram {
  const char* name;
  std::unique_ptr<toolkit::Dialog> (*makeDialog)(toolkit::Platform& platform);
};

// Each program calls only the dialog it makes, so only that one is linked in.
inline constexpr DialogProgram kBrelt{"brelt", [](toolkit::Platform& platform) -> std::unique_ptr<toolkit::Dialog> {
                                        return std::make_unique<memdialog::MemoryDialog>(memorymodel::kBreltVariant,
                                                                                         platform);
                                      }};
inline constexpr DialogProgram kTwinox{"twinox", [](toolkit::Platform& platform) -> std::unique_ptr<toolkit::Dialog> {
                                         return std::make_unique<memdialog::MemoryDialog>(memorymodel::kTwinoxVariant,
                                                                                          platform);
                                       }};
inline constexpr DialogProgram kClavo{"clavo", [](toolkit::Platform& platform) -> std::unique_ptr<toolkit::Dialog> {
                                        return std::make_unique<memdialog::MemoryDialog>(memorymodel::kClavoVariant,
                                                                                         platform);
                                      }};
inline constexpr DialogProgram kQuenta{"quenta", [](toolkit::Platform& platform) -> std::unique_ptr<toolkit::Dialog> {
                                         return std::make_unique<fifodialog::FifoDialog>(platform);
                                       }};

}  // namespace programs
