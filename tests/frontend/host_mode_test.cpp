// Host mode in process, on the offscreen platform: what the user sees and
// what the host reads on standard error when the hand-off file cannot be
// written.
#include "frontend/qt/host_mode.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <sstream>

#include "fifodialog/fifo_dialog.h"
#include "frontend/qt/form_window.h"
#include "tests/frontend/modal_answerer.h"

namespace {

// Calls act with each dialog window the first time it is shown.
class WindowWatcher {
 public:
  explicit WindowWatcher(std::function<void(qtfrontend::FormWindow&)> act) : act_(std::move(act)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (QApplication::activeModalWidget() != nullptr) return;
      for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<qtfrontend::FormWindow*>(widget);
        if (window == nullptr || !window->isVisible() || seen_.contains(window)) continue;
        seen_.insert(window);
        act_(*window);
      }
    });
    timer_.start(10);
  }
  int windowsShown() const { return static_cast<int>(seen_.size()); }

 private:
  std::function<void(qtfrontend::FormWindow&)> act_;
  QSet<QWidget*> seen_;
  QTimer timer_;
};

const toolkit::DialogFactory kQuenta = [](toolkit::Platform& platform) {
  return std::unique_ptr<toolkit::Dialog>(std::make_unique<fifodialog::FifoDialog>(platform));
};

}  // namespace

class HostModeTest : public QObject {
  Q_OBJECT

 private slots:
  void aFailedStartUpWriteShowsTheBoxAndNoWindow() {
    QTemporaryDir folder;
    const std::string missing = folder.filePath("missing").toStdString();
    windowtest::ModalAnswerer answerer;
    // A window that shows after all is closed, so that the test ends.
    WindowWatcher watcher([](qtfrontend::FormWindow& window) { window.close(); });
    std::ostringstream err;
    QCOMPARE(qtfrontend::ShowDialogWindow("quenta", missing, kQuenta, err), 3);
    QCOMPARE(watcher.windowsShown(), 0);
    QCOMPARE(answerer.boxes.size(), std::size_t{1});
    QCOMPARE(answerer.boxes[0].title, QString("quenta"));
    QVERIFY(answerer.boxes[0].text.startsWith("The parameters could not be handed to the design tool:\n"));
    QCOMPARE(err.str(), "quenta: cannot create a file in " + missing + ": No such file or directory\n");
    QVERIFY(!std::filesystem::exists(missing));
  }

  void aFailedGenerateWriteIsReportedOnStandardErrorToo() {
    QTemporaryDir parent;
    const std::string folder = parent.filePath("core").toStdString();
    std::filesystem::create_directory(folder);
    windowtest::ModalAnswerer answerer;
    WindowWatcher watcher([&](qtfrontend::FormWindow& window) {
      std::filesystem::remove_all(folder);  // the host's folder goes away while the dialog is open
      QTest::keyClicks(window.findChild<QLineEdit*>("TxtComponentName"), "f");
      QTest::mouseClick(window.findChild<QPushButton*>("CmdGenerate"), Qt::LeftButton);
    });
    std::ostringstream err;
    QCOMPARE(qtfrontend::ShowDialogWindow("quenta", folder, kQuenta, err), 3);
    QCOMPARE(watcher.windowsShown(), 1);
    QCOMPARE(answerer.boxes.size(), std::size_t{1});
    QCOMPARE(err.str(), "quenta: cannot create a file in " + folder + ": No such file or directory\n");
  }

  // The window and every box it shows carry the programs' icon, drawn for
  // the sizes a desktop asks for: Generate's box, and the box of a start-up
  // that could not write the cancel form (no window then).
  void everyWindowShowsTheProgramsIcon() {
    QTemporaryDir folder;
    QList<QList<QSize>> boxIcons;
    QTimer boxWatcher;
    QObject::connect(&boxWatcher, &QTimer::timeout, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        boxIcons << box->windowIcon().availableSizes();
        box->accept();
      }
    });
    boxWatcher.start(10);
    QList<QSize> windowIcon;
    WindowWatcher watcher([&](qtfrontend::FormWindow& window) {
      windowIcon = window.windowIcon().availableSizes();
      QVERIFY(!window.windowIcon().pixmap(32).toImage().isNull());
      QTest::mouseClick(window.findChild<QPushButton*>("CmdGenerate"), Qt::LeftButton);  // no name: a box
      QTimer::singleShot(50, &window, [&window] { window.close(); });
    });
    std::ostringstream err;
    QCOMPARE(qtfrontend::ShowDialogWindow("quenta", folder.path().toStdString(), kQuenta, err), 0);
    QCOMPARE(qtfrontend::ShowDialogWindow("quenta", folder.filePath("missing").toStdString(), kQuenta, err), 3);
    QCOMPARE(boxIcons.size(), 2);
    for (const QList<QSize>& sizes : {windowIcon, boxIcons[0], boxIcons[1]}) {
      for (const int size : {16, 32, 48, 256}) {
        QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
      }
    }
  }
};

QTEST_MAIN(HostModeTest)
#include "host_mode_test.moc"
