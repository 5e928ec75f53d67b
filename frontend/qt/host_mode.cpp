#include "frontend/qt/host_mode.h"

#include <QApplication>
#include <QDBusConnection>
#include <cstdlib>
#include <functional>
#include <future>
#include <iostream>
#include <vector>

#include "frontend/batch/no_window.h"
#include "frontend/qt/font_configuration.h"
#include "frontend/qt/form_window.h"
#include "frontend/qt/qt_platform.h"
#include "frontend/qt/window_icon.h"

namespace qtfrontend {

namespace {

std::string g_programName;
std::string g_folder;
// Form_Load running beside Qt's start-up, until the QApplication exists.
std::future<void>* g_loading = nullptr;

// A failure to write the hand-off file goes to standard error too. While Qt
// starts, Form_Load runs on a thread of its own: what it would show or end
// waits until the QApplication exists (HoldUntilStarted, then Started).
class HostPlatform : public QtPlatform {
 public:
  HostPlatform(const std::string& folder, const std::string& programName, std::ostream& err)
      : QtPlatform(folder), programName_(programName), err_(err) {}

  std::optional<std::string> ReplaceFile(const std::string& path, const std::string& bytes) override {
    auto failure = QtPlatform::ReplaceFile(path, bytes);
    if (failure) Do([this, text = *failure] { err_ << programName_ << ": " << text << std::endl; });
    return failure;
  }
  void MessageBox(const std::string& title, const std::string& text) override {
    Do([this, title, text] { QtPlatform::MessageBox(title, text); });
  }
  void Beep() override {
    Do([this] { QtPlatform::Beep(); });
  }
  void EndProgram(toolkit::ExitStatus status) override {
    Do([this, status] { QtPlatform::EndProgram(status); });
  }

  void HoldUntilStarted() { holding_ = true; }
  bool holdsAny() const { return !held_.empty(); }
  // Does what was held, in order.
  void Started() {
    holding_ = false;
    for (const auto& action : held_) action();
    held_.clear();
  }

 private:
  void Do(std::function<void()> action) {
    if (holding_) {
      held_.push_back(std::move(action));
    } else {
      action();
    }
  }

  std::string programName_;
  std::ostream& err_;
  bool holding_ = false;
  std::vector<std::function<void()>> held_;
};

[[noreturn]] void ExitWithoutDisplay() {
  // Form_Load's own write of the cancel form ends before this one begins.
  if (g_loading != nullptr) g_loading->wait();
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

int ShowLoadedDialog(HostPlatform& platform, toolkit::Dialog& dialog) {
  if (platform.ended()) return static_cast<int>(*platform.ended());
  FormWindow window(dialog.form());
  window.move(FormWindow::Pixels(dialog.form().left()), FormWindow::Pixels(dialog.form().top()));
  platform.SetWindow(&window);
  window.show();
  // The icon's pixels (every size, a few hundred kilobytes) follow the
  // request to show the window: a window manager reads them when it takes
  // the window in, and the window no longer waits for their transfer. Qt
  // hands them over once more for the program's icon when that is set
  // before the window's own: the window's comes first, then the program's,
  // for its boxes and the file dialog.
  const QIcon icon = WindowIcon();
  window.setWindowIcon(icon);
  QApplication::setWindowIcon(icon);
  return QApplication::exec();
}

}  // namespace

int ShowDialogWindow(const std::string& programName, const std::string& folder,
                     const toolkit::DialogFactory& makeDialog, std::ostream& err) {
  // Every window of the program shows the icon: the dialog, its boxes and the file dialog.
  QApplication::setWindowIcon(WindowIcon());
  HostPlatform platform(folder, programName, err);
  const auto dialog = makeDialog(platform);
  dialog->Form_Load();
  return ShowLoadedDialog(platform, *dialog);
}

int RunHost(int argc, char** argv, const std::string& programName, const std::string& folder,
            const toolkit::DialogFactory& makeDialog) {
  g_programName = programName;
  g_folder = folder;
  if (!DisplayNamed()) ExitWithoutDisplay();

  std::future<void> fontsConfigured = StartReadingFontConfiguration();
  HostPlatform platform(folder, programName, std::cerr);
  const auto dialog = makeDialog(platform);
  // Form_Load ends in writing the cancel form, flushed to the disk: that
  // wait overlaps Qt's start-up instead of delaying the window, which is made
  // only once the file holds the cancel form.
  platform.HoldUntilStarted();
  std::future<void> loading =
      std::async(std::launch::async | std::launch::deferred, [&dialog] { dialog->Form_Load(); });
  g_loading = &loading;
  QApplication::setApplicationName(QString::fromStdString(programName));
  const QtMessageHandler previous = qInstallMessageHandler(NoDisplayGuard);
  QApplication app(argc, argv);
  qInstallMessageHandler(previous);
  // The first widget that tells a screen reader anything waits until Qt has
  // connected to the session bus, which accessibility speaks through (and
  // which may first have to be started): connecting on a thread of its own
  // overlaps that wait with loading the fonts and building the window.
  const std::future<void> busConnected = std::async(std::launch::async, [] { QDBusConnection::sessionBus(); });
  g_loading = nullptr;
  loading.get();  // an exception of Form_Load's goes on from here
  // A box held back from Form_Load shows before the window, with the icon.
  if (platform.holdsAny()) QApplication::setWindowIcon(WindowIcon());
  fontsConfigured.wait();
  platform.Started();
  return ShowLoadedDialog(platform, *dialog);
}

}  // namespace qtfrontend
