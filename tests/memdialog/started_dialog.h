// A memory dialog that has run its start-up on a recording platform, with
// helpers to type into its fields the way a user does.
#pragma once

#include <string>

#include "memdialog/memory_dialog.h"
#include "tests/support/recording_platform.h"

namespace memtest {

inline constexpr const char* kHostFolder = "/work/host";
inline constexpr const char* kHandOff = "/work/host/coreargs.dat";

class StartedDialog {
 public:
  explicit StartedDialog(const memorymodel::MemoryVariant& variant = memorymodel::kClavoVariant)
      : platform(kHostFolder), dialog(variant, platform) {
    dialog.Form_Load();
  }

  memorymodel::MemoryDialogModel& model() { return dialog.model(); }
  memorymodel::MemoryDialogState& state() { return dialog.model().state; }
  memorymodel::MemoryForm& form() { return dialog.model().form; }

  // Empties the field key by key, then types the text.
  void Retype(toolkit::Control& field, const std::string& text) {
    while (!field.text().empty()) field.type(toolkit::kBackspace);
    for (const char c : text) field.type(static_cast<unsigned char>(c));
  }

  testsupport::RecordingPlatform platform;
  memdialog::MemoryDialog dialog;
};

}  // namespace memtest
