// Host mode's start-up promise, in process on the offscreen platform: the
// hand-off file holds the cancel form once the window shows, and so before it
// takes any input, however long Form_Load takes to write it while Qt starts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <optional>
#include <thread>

#include "frontend/qt/form_window.h"
#include "frontend/qt/host_mode.h"
#include "tests/frontend/planted_dialog.h"
#include "tests/support/file_bytes.h"

namespace {

// A planted dialog whose Form_Load takes its time before writing the cancel form.
class SlowLoadingDialog : public testsupport::PlantedDialog {
 public:
  explicit SlowLoadingDialog(toolkit::Platform& platform) : PlantedDialog(platform, "") {}
  void Form_Load() override {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    PlantedDialog::Form_Load();
  }
};

std::string g_handOffPath;
// What the hand-off file held as the dialog's window first showed.
std::optional<std::string> g_handOffAtShow;

// Reads the hand-off file as the dialog's window shows, then closes it.
class ShowWatcher : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = qobject_cast<qtfrontend::FormWindow*>(watched);
    if (window != nullptr && event->type() == QEvent::Show && !g_handOffAtShow) {
      g_handOffAtShow = testsupport::ReadFile(g_handOffPath);
      QTimer::singleShot(0, window, &QWidget::close);
    }
    return false;
  }
};

// RunHost makes the QApplication: the watcher is installed as it is made.
void WatchForTheWindow() {
  QCoreApplication* app = QCoreApplication::instance();
  app->installEventFilter(new ShowWatcher(app));
}

TEST(HostStart, TheCancelFormIsOnDiskBeforeTheWindowShows) {
  QTemporaryDir folder;
  g_handOffPath = folder.filePath("coreargs.dat").toStdString();
  testsupport::WriteFile(g_handOffPath, "Component_name=old\r\n");
  qAddPreRoutine(WatchForTheWindow);
  std::string program = "planted";
  char* argv[] = {program.data(), nullptr};
  const toolkit::DialogFactory slow = [](toolkit::Platform& platform) {
    return std::unique_ptr<toolkit::Dialog>(std::make_unique<SlowLoadingDialog>(platform));
  };

  EXPECT_EQ(qtfrontend::RunHost(1, argv, program, folder.path().toStdString(), slow), 0);
  ASSERT_TRUE(g_handOffAtShow.has_value()) << "the window never showed";
  EXPECT_EQ(*g_handOffAtShow, "CANCELLED=1\r\n");
}

}  // namespace
