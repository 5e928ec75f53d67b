// A program's dialog in its real window, started as the host starts it, for
// tests that run the same checks on every window.
#pragma once

#include <QtTest>
#include <memory>

#include "fifodialog/fifo_dialog.h"
#include "frontend/qt/form_window.h"
#include "memdialog/memory_dialog.h"
#include "tests/support/recording_platform.h"

namespace windowtest {

struct DialogWindow {
  explicit DialogWindow(const QString& program) : dialog(MakeDialog(program)) {
    dialog->Form_Load();
    window = std::make_unique<qtfrontend::FormWindow>(dialog->form());
    window->show();
  }

  std::unique_ptr<toolkit::Dialog> MakeDialog(const QString& program) {
    if (program == "quenta") return std::make_unique<fifodialog::FifoDialog>(platform);
    if (program == "brelt") return std::make_unique<memdialog::MemoryDialog>(memdialog::kBreltVariant, platform);
    if (program == "twinox") return std::make_unique<memdialog::MemoryDialog>(memdialog::kTwinoxVariant, platform);
    if (program == "clavo") return std::make_unique<memdialog::MemoryDialog>(memdialog::kClavoVariant, platform);
    qFatal("no program %s", qPrintable(program));
  }

  const toolkit::Control& Control(const char* name) const { return *dialog->form().find(name); }

  testsupport::RecordingPlatform platform{"/work"};
  std::unique_ptr<toolkit::Dialog> dialog;
  std::unique_ptr<qtfrontend::FormWindow> window;
};

}  // namespace windowtest
