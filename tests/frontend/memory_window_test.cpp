// The memory dialog in a real window: key presses, picks, Enter, Escape, the
// warning rim and the form's names and tab order, as a user meets them.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "frontend/qt/form_window.h"
#include "memdialog/memory_dialog.h"
#include "tests/frontend/window_test_support.h"
#include "tests/support/recording_platform.h"

using qtfrontend::FormWindow;
using testsupport::RecordingPlatform;

class MemoryWindowTest : public QObject {
  Q_OBJECT

 private:
  const std::string handOff = "/work/coreargs.dat";
  std::unique_ptr<RecordingPlatform> platform;
  std::unique_ptr<memdialog::MemoryDialog> dialog;
  std::unique_ptr<FormWindow> window;
  QTemporaryDir fixtures;

  template <typename T = QWidget>
  T* Find(const char* name) {
    return windowtest::Find<T>(*window, name);
  }
  QLineEdit* Name() { return Find<QLineEdit>("TxtComponentName"); }
  QComboBox* AddressWidth() { return Find<QComboBox>("CboAddressWidth"); }
  memdialog::MemoryDialogState& State() { return dialog->model().state; }

  // Loads a coefficient file through the button; the file dialog answers with its path.
  void Load(const QString& name, const QStringList& lines) {
    platform->fileDialogAnswers.push_back(windowtest::WriteCoeFile(fixtures.filePath(name), lines).toStdString());
    QTest::mouseClick(Find<QPushButton>("CmdLoadInitValues"), Qt::LeftButton);
  }

 private slots:
  void init() {
    platform = std::make_unique<RecordingPlatform>("/work");
    dialog = std::make_unique<memdialog::MemoryDialog>(memdialog::kTwinoxVariant, *platform);
    dialog->Form_Load();
    window = std::make_unique<FormWindow>(dialog->form());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  }

  void cleanup() { window.reset(); }

  // Leaving a width box, by Tab or by Enter, is no pick of its list: the
  // depth the file chose stays.
  void leavingTheAddressWidthKeepsTheLoadedDepth() {
    Load("depth48.coe", {"ADDRESSWIDTH = 6", "DEPTH = 48", "DEFAULT = 0"});
    QCOMPARE(State().Depth, std::string("48"));
    AddressWidth()->lineEdit()->setFocus();
    QTest::keyClick(AddressWidth()->lineEdit(), Qt::Key_Tab);
    QCOMPARE(State().Depth, std::string("48"));
    QTest::keyClicks(Name(), "ram1");
    QTest::keyClick(AddressWidth()->lineEdit(), Qt::Key_Return);
    QVERIFY(platform->files[handOff].starts_with("Component_name=ram1\r\nWidth=8\r\nDepth=48\r\nAddressWidth=6\r\n"));
  }
};

QTEST_MAIN(MemoryWindowTest)
#include "memory_window_test.moc"
