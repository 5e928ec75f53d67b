// The FIFO dialog in a real window: key presses, picks, colours, Enter,
// Escape and the close control reach the dialog as a user's would.
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "fifodialog/fifo_dialog.h"
#include "frontend/qt/form_window.h"
#include "tests/frontend/window_test_support.h"
#include "tests/support/recording_platform.h"

using qtfrontend::FormWindow;
using testsupport::RecordingPlatform;
using windowtest::TextColor;

// QtTest calls init before each slot and cleanup after it, so every slot starts with a new
// platform, dialog and window.
class FifoWindowTest : public QObject {
  Q_OBJECT

 private:
  // This path is the key of the recording platform's files map under the folder "/work". No real
  // disk file is involved.
  const std::string handOff = "/work/coreargs.dat";
  std::unique_ptr<RecordingPlatform> platform;
  std::unique_ptr<fifodialog::FifoDialog> dialog;
  // Members are destroyed in reverse order. The window goes before the dialog whose form it shows,
  // and the dialog goes before the platform it was built on.
  std::unique_ptr<FormWindow> window;

  template <typename T>
  T* Find(const char* name) {
    return windowtest::Find<T>(*window, name);
  }
  QLineEdit* Name() { return Find<QLineEdit>("TxtComponentName"); }
  QComboBox* Width() { return Find<QComboBox>("CboDataWidth"); }

 private slots:
  // Form_Load runs before the window is built from the form, so the window shows the loaded state.
  // Waiting for exposure makes sure key events reach visible widgets.
  void init() {
    platform = std::make_unique<RecordingPlatform>("/work");
    dialog = std::make_unique<fifodialog::FifoDialog>(*platform);
    dialog->Form_Load();
    window = std::make_unique<FormWindow>(dialog->form());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  }

  // After the window is destroyed, no modal box may be left, and QTRY keeps polling until no
  // top-level widget remains.
  void cleanup() {
    window.reset();
    QVERIFY(QApplication::topLevelWidgets().isEmpty() || !QApplication::activeModalWidget());
    QTRY_COMPARE(windowtest::LeftTopLevelWidgets(), QStringList{});
  }

  void windowShowsTheStartUpState() {
    QCOMPARE(window->windowTitle(), QString("Synchronous FIFO"));
    // The form's sizes are divided by 15: 4965/15 = 331 and 3615/15 = 241 pixels.
    QCOMPARE(window->size(), QSize(4965 / 15, 3615 / 15));
    QCOMPARE(Width()->currentText(), QString("16"));
    QCOMPARE(Find<QComboBox>("CboMemoryDepth")->currentText(), QString("32"));
    QVERIFY(Find<QRadioButton>("OptSinglePortRAM")->isChecked());
    QCOMPARE(TextColor(Name()), QColor(Qt::black));
    QCOMPARE(Name()->accessibleName(), QString("Component Name:"));
    QVERIFY(Find<QPushButton>("CmdGenerate")->isDefault());
    QCOMPARE(QApplication::focusWidget(), Name());
  }

  void tabOrderFollowsTheForm() {
    const QStringList controls = {"TxtComponentName", "CboMemoryDepth",   "CboDataWidth",  "CmdGenerate",
                                  "CmdCancel",        "OptSinglePortRAM", "OptDualPortRAM"};
    QStringList order;
    // The loop walks the focus chain from just after the name box back round to it, keeping only
    // the listed controls so that inner widgets are skipped. The name box is then put first.
    for (QWidget* widget = Name()->nextInFocusChain(); widget != Name(); widget = widget->nextInFocusChain()) {
      if (controls.contains(widget->objectName())) order << widget->objectName();
    }
    order.prepend(Name()->objectName());
    QCOMPARE(order, controls);
  }

  void rejectedKeysBeepAndNeverReachTheName() {
    // In "ab.c d+efghij", '.', ' ' and '+' are refused (3 beeps). Of the 10 letters, "abcdefgh"
    // fills eight places, and 'i' and 'j' are refused (2 more beeps), giving 5 in all.
    QTest::keyClicks(Name(), "ab.c d+efghij");
    QCOMPARE(Name()->text(), QString("abcdefgh"));
    QCOMPARE(dialog->model().state.ComponentName, std::string("abcdefgh"));
    QCOMPARE(platform->beeps, 5);
    // Editing keys change the model without a beep, so the count stays at 5.
    QTest::keyClick(Name(), Qt::Key_Backspace);
    QCOMPARE(dialog->model().state.ComponentName, std::string("abcdefg"));
    // Left puts the cursor before 'g', and Delete removes it, leaving "abcdef".
    QTest::keyClick(Name(), Qt::Key_Left);
    QTest::keyClick(Name(), Qt::Key_Delete);
    QCOMPARE(dialog->model().state.ComponentName, std::string("abcdef"));
    QCOMPARE(platform->beeps, 5);
  }

  void nameTurnsRedAndBack() {
    QTest::keyClicks(Name(), "fifo");
    QCOMPARE(TextColor(Name()), QColor(Qt::red));
    QTest::keyClicks(Name(), "1");
    // "fifo1" returns to the palette's window text colour, which need not be the black checked at
    // start-up.
    QCOMPARE(TextColor(Name()), QApplication::palette().color(QPalette::WindowText));
  }

  void widthTakesDigitsOnly() {
    // The box takes the keys for its line edit, as it does for a user.
    Width()->setFocus();
    // Selecting the text makes the typed keys replace the starting "16". The "3" is kept, while
    // 'x' and '-' beep twice, leaving "3" in red until "2" makes it "32".
    Width()->lineEdit()->selectAll();
    QWidget* editor = QApplication::focusWidget();
    QTest::keyClicks(editor, "3x-");
    QCOMPARE(dialog->model().state.DataWidth, std::string("3"));
    QCOMPARE(TextColor(Width()), QColor(Qt::red));
    QCOMPARE(platform->beeps, 2);
    QTest::keyClicks(editor, "2");
    QCOMPARE(dialog->model().state.DataWidth, std::string("32"));
    QCOMPARE(TextColor(Width()), QApplication::palette().color(QPalette::WindowText));
  }

  void pickingADepthWithTheKeyboardUpdatesThePower() {
    auto* depth = Find<QComboBox>("CboMemoryDepth");
    depth->setFocus();
    // One step down moves the depth from the starting 32 to 48.
    QTest::keyClick(depth, Qt::Key_Down);
    QCOMPARE(dialog->model().state.MemoryDepth, std::string("48"));
    QCOMPARE(dialog->model().state.MemoryDepthPower, 6);
  }

  void enterGeneratesFromTheNameAndTheWidth() {
    QTest::keyClicks(Name(), "myfifo");
    // Return in the width box's editor still reaches Generate, the default button. The hand-off
    // file then starts with the typed name and the unchanged width of 16.
    QTest::keyClick(Width()->lineEdit(), Qt::Key_Return);
    QCOMPARE(platform->ended, std::optional(toolkit::ExitStatus::Done));
    QVERIFY(platform->files[handOff].starts_with("Component_name=myfifo\r\nData_Bit_Width=16\r\n"));
  }

  void enterWithAnEmptyNameShowsTheMessageAndKeepsTheDialog() {
    QTest::keyClick(Name(), Qt::Key_Return);
    QCOMPARE(platform->texts(), std::vector<std::string>{"component name not specified"});
    QVERIFY(!platform->ended);
    // Generate wrote nothing, so the file still holds the cancel form written at load.
    QCOMPARE(platform->files[handOff], std::string("CANCELLED=1\r\n"));
  }

  void dualPortOptionReachesTheHandOff() {
    QTest::keyClicks(Name(), "f");
    Find<QRadioButton>("OptDualPortRAM")->click();
    QVERIFY(dialog->model().form.OptDualPortRAM.selected());
    QVERIFY(!dialog->model().form.OptSinglePortRAM.selected());
    Find<QPushButton>("CmdGenerate")->click();
    QVERIFY(platform->files[handOff].find("Dual_Port_Memory=TRUE\r\n") != std::string::npos);
  }

  void escapeCancels() {
    // Clearing first proves that this cancel form is written by Escape and not left over from
    // Form_Load.
    platform->files.clear();
    QTest::keyClick(Name(), Qt::Key_Escape);
    QCOMPARE(platform->ended, std::optional(toolkit::ExitStatus::Done));
    QCOMPARE(platform->files[handOff], std::string("CANCELLED=1\r\n"));
  }

  void closeControlRunsNoProcedure() {
    // With the map emptied, an empty map afterwards shows that closing wrote no file.
    platform->files.clear();
    window->close();
    QVERIFY(!window->isVisible());
    QVERIFY(!platform->ended);
    QVERIFY(platform->files.empty());
  }

  void pastedTextIsNotFiltered() {
    // Pasted text skips the key filter: the space and 'x' are kept without a beep, and the value
    // shows in red.
    QGuiApplication::clipboard()->setText("1 x");
    QTest::keyClick(Name(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(dialog->model().state.ComponentName, std::string("1 x"));
    QCOMPARE(TextColor(Name()), QColor(Qt::red));
    QCOMPARE(platform->beeps, 0);
  }
};

// QTEST_MAIN creates the application and runs every private slot. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(FifoWindowTest)
#include "fifo_window_test.moc"
