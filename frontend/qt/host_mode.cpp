#include "frontend/qt/host_mode.h"

#include <unistd.h>

#include <QApplication>
#include <cstdlib>
#include <iostream>

#include "frontend/qt/form_window.h"
#include "frontend/qt/qt_platform.h"
#include "rules/handoff_file.h"
#include "toolkit/system.h"

namespace qtfrontend {

namespace {

std::string g_programName;
std::string g_folder;

void WriteCancelMarker() {
  (void)toolkit::ReplaceFileAtomically(rules::ArgsFilePathFor(g_folder), rules::HandOffBytes(rules::CancelledLines()));
}

[[noreturn]] void ExitWithoutDisplay() {
  WriteCancelMarker();
  std::cerr << g_programName << ": no display to open the window on; to run without a window use "
            << g_programName << " --batch [ACTION ...] FOLDER (see " << g_programName << " --help)" << std::endl;
  std::_Exit(static_cast<int>(toolkit::ExitStatus::NoDisplay));
}

bool DisplayNamed() {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

// Qt ends the process when its window-system plugin cannot start; that can
// only mean that no window can open here.
void NoDisplayGuard(QtMsgType type, const QMessageLogContext&, const QString&) {
  if (type == QtFatalMsg) ExitWithoutDisplay();
}

}  // namespace

int RunHost(int argc, char** argv, const std::string& programName, const DialogFactory& makeDialog) {
  g_programName = programName;
  g_folder = toolkit::JoinCommandLine(argc, argv);
  if (!DisplayNamed()) ExitWithoutDisplay();

  const QtMessageHandler previous = qInstallMessageHandler(NoDisplayGuard);
  QApplication app(argc, argv);
  qInstallMessageHandler(previous);

  QtPlatform platform(g_folder);
  const auto dialog = makeDialog(platform);
  dialog->Form_Load();
  if (platform.ended()) return static_cast<int>(*platform.ended());

  FormWindow window(dialog->form());
  window.move(FormWindow::Pixels(dialog->form().left()), FormWindow::Pixels(dialog->form().top()));
  platform.SetWindow(&window);
  window.show();
  return app.exec();
}

}  // namespace qtfrontend
