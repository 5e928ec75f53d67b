#include "frontend/qt/host_mode.h"

#include <QApplication>
#include <cstdlib>
#include <iostream>

#include "frontend/batch/no_window.h"
#include "frontend/qt/form_window.h"
#include "frontend/qt/qt_platform.h"
#include "frontend/qt/window_icon.h"

namespace qtfrontend {

namespace {

std::string g_programName;
std::string g_folder;

// A failure to write the hand-off file goes to standard error too.
class HostPlatform : public QtPlatform {
 public:
  HostPlatform(const std::string& folder, const std::string& programName, std::ostream& err)
      : QtPlatform(folder), programName_(programName), err_(err) {}

  std::optional<std::string> ReplaceFile(const std::string& path, const std::string& bytes) override {
    auto failure = QtPlatform::ReplaceFile(path, bytes);
    if (failure) err_ << programName_ << ": " << *failure << std::endl;
    return failure;
  }

 private:
  std::string programName_;
  std::ostream& err_;
};

[[noreturn]] void ExitWithoutDisplay() {
  std::_Exit(static_cast<int>(
      batch::EndWithoutWindow(std::cerr, g_programName, g_folder, "no display to open the window on")));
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

int ShowDialogWindow(const std::string& programName, const std::string& folder,
                     const toolkit::DialogFactory& makeDialog, std::ostream& err) {
  HostPlatform platform(folder, programName, err);
  const auto dialog = makeDialog(platform);
  dialog->Form_Load();
  if (platform.ended()) return static_cast<int>(*platform.ended());

  // Every window of the program shows the icon: the dialog, its boxes and the file dialog.
  QApplication::setWindowIcon(WindowIcon());
  FormWindow window(dialog->form());
  window.move(FormWindow::Pixels(dialog->form().left()), FormWindow::Pixels(dialog->form().top()));
  platform.SetWindow(&window);
  window.show();
  return QApplication::exec();
}

int RunHost(int argc, char** argv, const std::string& programName, const std::string& folder,
            const toolkit::DialogFactory& makeDialog) {
  g_programName = programName;
  g_folder = folder;
  if (!DisplayNamed()) ExitWithoutDisplay();

  QApplication::setApplicationName(QString::fromStdString(programName));
  const QtMessageHandler previous = qInstallMessageHandler(NoDisplayGuard);
  QApplication app(argc, argv);
  qInstallMessageHandler(previous);
  return ShowDialogWindow(programName, folder, makeDialog, std::cerr);
}

}  // namespace qtfrontend
