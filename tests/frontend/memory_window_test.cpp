// The memory dialog in a real window: key presses, picks, Enter, Escape, the
// warning rim and the form's names and tab order, as a user meets them.
#include <QComboBox>
#include <QLabel>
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
using windowtest::TextColor;

// Each test gets a fresh recording platform, a dialog already run through Form_Load, and a shown
// window built on that dialog's form. The tests drive only the window, by keys and clicks. They
// then read back the dialog's model state, the platform's recorded files, beeps and boxes, or
// pixels grabbed from the window.
class MemoryWindowTest : public QObject {
  Q_OBJECT

 private:
  // Key into platform->files for the hand-off file the dialog writes. It starts with the "/work"
  // folder the platform is built with in init.
  const std::string handOff = "/work/coreargs.dat";
  std::unique_ptr<RecordingPlatform> platform;
  std::unique_ptr<memdialog::MemoryDialog> dialog;
  std::unique_ptr<FormWindow> window;
  // Folder for the .coe files that Load writes. It lives as long as the test object, so one test's
  // fixture files stay until the object goes.
  QTemporaryDir fixtures;

  // Looks a widget up by object name in the current window, so it works only between init and
  // cleanup.
  template <typename T = QWidget>
  T* Find(const char* name) {
    return windowtest::Find<T>(*window, name);
  }
  QLineEdit* Name() { return Find<QLineEdit>("TxtComponentName"); }
  QComboBox* AddressWidth() { return Find<QComboBox>("CboAddressWidth"); }
  QComboBox* Depth() { return Find<QComboBox>("CboDepth"); }
  QComboBox* DataWidth() { return Find<QComboBox>("CboDataWidth"); }
  // The dialog model's state, checked after key presses to prove an edit reached the model and not
  // just the Qt widget.
  memorymodel::MemoryDialogState& State() { return dialog->model().state; }
  // The palette's window-text colour, which a field takes again once it turns valid after being
  // red. The start-up test expects plain black instead.
  static QColor Normal() { return QApplication::palette().color(QPalette::WindowText); }

  // Every item text of a combo's list, in order, so a whole list can be compared at once, e.g.
  // {"32"} for the start-up depth list.
  static QStringList Entries(const QComboBox* combo) {
    QStringList entries;
    for (int i = 0; i < combo->count(); ++i) entries << combo->itemText(i);
    return entries;
  }

  // Gives the widget that receives the combo's key presses, with its text selected, so typed keys
  // replace the whole value.
  static QWidget* SelectAll(QComboBox* box) { return windowtest::SelectAll(box); }

  // Loads a coefficient file through the button; the file dialog answers with its path.
  void Load(const QString& name, const QStringList& lines) {
    // The answer is queued before the click because the click runs the load at once, and the
    // recording platform answers its file dialog from this queue.
    platform->fileDialogAnswers.push_back(windowtest::WriteCoeFile(fixtures.filePath(name), lines).toStdString());
    QTest::mouseClick(Find<QPushButton>("CmdLoadInitValues"), Qt::LeftButton);
  }

  // The colour drawn at a point of a widget, children included.
  static QColor Pixel(QWidget* widget, QPoint point) { return widget->grab().toImage().pixelColor(point); }

 private slots:
  void init() {
    platform = std::make_unique<RecordingPlatform>("/work");
    dialog = std::make_unique<memdialog::MemoryDialog>(memorymodel::kTwinoxVariant, *platform);
    // Form_Load runs before the window is built, so the window is made from a form that already
    // holds its start-up values.
    dialog->Form_Load();
    window = std::make_unique<FormWindow>(dialog->form());
    window->show();
    // Keys sent before the window is exposed could be lost, so every test starts only after this
    // wait.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  }

  void cleanup() {
    // The window goes first, then QTRY_COMPARE polls the event loop until no top-level widget is
    // left, catching any box or window a test left open.
    window.reset();
    QTRY_COMPARE(windowtest::LeftTopLevelWidgets(), QStringList{});
  }

  void windowShowsTheStartUpState() {
    QCOMPARE(window->windowTitle(), QString("Dual Port Synchronous RAM"));
    // The form's size divided by 15 each way with integer division: 5205 / 15 = 347 and 3285 / 15
    // = 219 pixels.
    QCOMPARE(window->size(), QSize(5205 / 15, 3285 / 15));
    QCOMPARE(AddressWidth()->currentText(), QString("5"));
    QCOMPARE(Entries(Depth()), QStringList{"32"});
    QCOMPARE(DataWidth()->currentText(), QString("8"));
    QCOMPARE(Entries(DataWidth()).size(), 30);
    QCOMPARE(Find<QLabel>("LblFilename")->text(), QString("no init values read - will default to all 0's"));
    QVERIFY(!Find<QPushButton>("CmdShowInitValues")->isEnabled());
    QVERIFY(Find<QPushButton>("CmdGenerate")->isDefault());
    for (QWidget* field :
         {static_cast<QWidget*>(Name()), static_cast<QWidget*>(AddressWidth()), static_cast<QWidget*>(DataWidth())}) {
      // At start-up the fields are plain black, not the palette colour that Normal() returns.
      QCOMPARE(TextColor(field), QColor(Qt::black));
    }
    QCOMPARE(QApplication::focusWidget(), Name());
  }

  // Each row's tag is the widget's object name, and the test finds the widget by that tag, so a
  // tag must match the name exactly. An empty accessible name is expected for buttons and frames.
  void controlsCarryTheirNamesAndAccessibleNames_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("accessibleName");
    QTest::newRow("TxtComponentName") << "QLineEdit"
                                      << "Component Name:";
    QTest::newRow("CboAddressWidth") << "QComboBox"
                                     << "Address Width:";
    QTest::newRow("CboDepth") << "QComboBox"
                              << "Depth:";
    QTest::newRow("CboDataWidth") << "QComboBox"
                                  << "Data Width:";
    QTest::newRow("LblFilename") << "QLabel"
                                 << ".coe file";
    QTest::newRow("CmdLoadInitValues") << "QPushButton"
                                       << "";
    QTest::newRow("CmdShowInitValues") << "QPushButton"
                                       << "";
    QTest::newRow("CmdGenerate") << "QPushButton"
                                 << "";
    QTest::newRow("CmdCancel") << "QPushButton"
                               << "";
    QTest::newRow("FrameWarning") << "QFrame"
                                  << "";
    QTest::newRow("FrameInitValues") << "QFrame"
                                     << "";
    QTest::newRow("LabelCoeFile") << "QLabel"
                                  << "";
  }

  void controlsCarryTheirNamesAndAccessibleNames() {
    QFETCH(QString, kind);
    QFETCH(QString, accessibleName);
    QWidget* widget = Find(QTest::currentDataTag());
    // inherits takes a class name and also passes for subclasses, so the QFrame rows accept any
    // frame-derived widget.
    QVERIFY(widget->inherits(kind.toLatin1()));
    QCOMPARE(widget->accessibleName(), accessibleName);
  }

  void tabVisitsTheControlsInTheFormsOrder() {
    // A disabled button takes no focus and would drop out of the Tab order, so the file load is
    // what puts Show Init Values into the cycle.
    Load("tab.coe", {"DEFAULT = 0"});  // enables Show Init Values
    QVERIFY(Find<QPushButton>("CmdShowInitValues")->isEnabled());
    Name()->setFocus();
    QStringList visited;
    // Eight Tabs from the name field visit the seven other controls and then land back on the name
    // field, proving the cycle closes.
    for (int i = 0; i < 8; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, (QStringList{"CboAddressWidth", "CboDepth", "CboDataWidth", "CmdLoadInitValues",
                                   "CmdShowInitValues", "CmdGenerate", "CmdCancel", "TxtComponentName"}));
  }

  void widthBoxesTakeDigitsOnly_data() {
    QTest::addColumn<QString>("box");
    QTest::newRow("address width") << "CboAddressWidth";
    QTest::newRow("data width") << "CboDataWidth";
  }

  void widthBoxesTakeDigitsOnly() {
    QFETCH(QString, box);
    // The toolkit control behind the combo, checked alongside the widget so the test proves each
    // key reached the form.
    const toolkit::Control& control = *dialog->form().find(box.toStdString());
    auto* combo = Find<QComboBox>(qPrintable(box));
    QWidget* keys = SelectAll(combo);
    // Six keys: only 7 is taken, and each of the other five beeps once, so beeps reaches 5.
    // Backspace and the digit 6 afterwards beep no more.
    QTest::keyClicks(keys, "7a -.+");
    QCOMPARE(combo->currentText(), QString("7"));
    QCOMPARE(control.text(), std::string("7"));
    QCOMPARE(platform->beeps, 5);
    QTest::keyClick(keys, Qt::Key_Backspace);
    QCOMPARE(control.text(), std::string(""));
    QTest::keyClicks(keys, "6");
    QCOMPARE(control.text(), std::string("6"));
    QCOMPARE(platform->beeps, 5);
  }

  void anIllegalAddressWidthTurnsTheDepthListToDashesAndBack() {
    QWidget* keys = SelectAll(AddressWidth());
    // Typing 9 over the address width 5 is illegal, so the depth list in both the widget and the
    // state becomes the single entry "---", and the field turns red.
    QTest::keyClicks(keys, "9");
    QCOMPARE(Entries(Depth()), QStringList{"---"});
    QCOMPARE(Depth()->currentText(), QString("---"));
    QCOMPARE(State().Depth, std::string("---"));
    QCOMPARE(TextColor(AddressWidth()), QColor(Qt::red));
    // An empty address width leaves the dashes in place. Only a legal width, 6 here, gives a real
    // list, {"48", "64"}, with 64 chosen and the normal colour back.
    QTest::keyClick(keys, Qt::Key_Backspace);
    QCOMPARE(Depth()->currentText(), QString("---"));
    QTest::keyClicks(keys, "6");
    QCOMPARE(Entries(Depth()), (QStringList{"48", "64"}));
    QCOMPARE(Depth()->currentText(), QString("64"));
    QCOMPARE(State().Depth, std::string("64"));
    QCOMPARE(TextColor(AddressWidth()), Normal());
  }

  void aDepthIsPickedWithTheKeyboard() {
    QTest::keyClicks(SelectAll(AddressWidth()), "8");
    QCOMPARE(Depth()->currentText(), QString("256"));
    Depth()->setFocus();
    // Two Up presses from 256 land on 224, so neighbouring entries here differ by 16. Home then
    // goes to the first entry, 144, and the state follows each move.
    QTest::keyClick(Depth(), Qt::Key_Up);
    QTest::keyClick(Depth(), Qt::Key_Up);
    QCOMPARE(Depth()->currentText(), QString("224"));
    QCOMPARE(State().Depth, std::string("224"));
    QTest::keyClick(Depth(), Qt::Key_Home);
    QCOMPARE(State().Depth, std::string("144"));
  }

  // Leaving a width box, by Tab or by Enter, is no pick of its list: the
  // depth the file chose stays.
  void leavingTheAddressWidthKeepsTheLoadedDepth() {
    // The file sets address width 6 and depth 48. Picking from the 6-bit list would choose 64, as
    // the dashes test shows, so a kept 48 proves no pick happened.
    Load("depth48.coe", {"ADDRESSWIDTH = 6", "DEPTH = 48", "DEFAULT = 0"});
    QCOMPARE(State().Depth, std::string("48"));
    AddressWidth()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(State().Depth, std::string("48"));
    QTest::keyClicks(Name(), "ram1");
    AddressWidth()->setFocus();
    // Enter in the address width generates. The hand-off file's header then carries the loaded
    // depth 48 next to width 8 and address width 6, each line ending in CRLF.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(platform->files[handOff].starts_with("Component_name=ram1\r\nWidth=8\r\nDepth=48\r\nAddressWidth=6\r\n"));
  }

  void enterGeneratesFromEachField_data() {
    QTest::addColumn<QString>("field");
    QTest::newRow("name") << "TxtComponentName";
    QTest::newRow("address width") << "CboAddressWidth";
    QTest::newRow("data width") << "CboDataWidth";
  }

  // Enter in any of the three fields acts as the default Generate. The program ends with Done, the
  // file starts with the start-up values, and no message box shows.
  void enterGeneratesFromEachField() {
    QFETCH(QString, field);
    QTest::keyClicks(Name(), "ram1");
    Find(qPrintable(field))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(platform->ended, std::optional(toolkit::ExitStatus::Done));
    const std::string& written = platform->files[handOff];
    QVERIFY(written.starts_with("Component_name=ram1\r\nWidth=8\r\nDepth=32\r\nAddressWidth=5\r\n"));
    // Counts the lines of the whole hand-off file by its newline characters.
    QCOMPARE(std::count(written.begin(), written.end(), '\n'), 262);
    QVERIFY(platform->boxes.empty());
  }

  void enterWithAnInvalidFieldShowsTheMessageAndKeepsTheDialog() {
    QTest::keyClicks(Name(), "ram1");
    QWidget* keys = SelectAll(DataWidth());
    // 32 lies just past the accepted data widths, which the error box gives as 2 through 31.
    QTest::keyClicks(keys, "32");
    QTest::keyClick(keys, Qt::Key_Return);
    QCOMPARE(platform->boxes,
             (std::vector<testsupport::ShownBox>{
                 {"Error: Dual Port Synchronous RAM", "illegal data width specified\n (range is 2 through 31 bits)"}}));
    // After the error the program keeps running. The hand-off file still holds only the cancelled
    // line, though Cancel was never pressed.
    QVERIFY(!platform->ended);
    QCOMPARE(platform->files[handOff], std::string("CANCELLED=1\r\n"));
  }

  void escapeCancels() {
    // The files are emptied first, so the CANCELLED line found afterwards can only come from the
    // Escape press and not from start-up.
    platform->files.clear();
    QTest::keyClicks(Name(), "ram1");
    DataWidth()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Escape ends the program with the same Done status that Generate gives; only the file's
    // content tells them apart.
    QCOMPARE(platform->ended, std::optional(toolkit::ExitStatus::Done));
    QCOMPARE(platform->files[handOff], std::string("CANCELLED=1\r\n"));
  }

  void theWarningRimAroundShowInitValuesTurnsRedAndGreyAgain() {
    auto* frame = Find("FrameInitValues");
    auto* rim = Find("FrameWarning");
    auto* button = Find<QPushButton>("CmdShowInitValues");
    // The rim lies behind the button and shows on all four sides of it.
    QCOMPARE(rim->parentWidget(), frame);
    QCOMPARE(button->parentWidget(), frame);
    // Children are listed in creation order, and an earlier sibling is drawn first, so the rim
    // lies beneath the button.
    QVERIFY(frame->children().indexOf(rim) < frame->children().indexOf(button));
    const QRect outer = rim->geometry();
    const QRect inner = button->geometry();
    QVERIFY(outer.contains(inner) && outer != inner);
    // One point per side of the rim, on the centre line of the button. QRect right() and bottom()
    // are the last pixels inside the rectangle, so these points stay on the rim.
    const QList<QPoint> rimPoints = {{outer.left() + 1, inner.center().y()},
                                     {inner.center().x(), outer.top() + 1},
                                     {outer.right(), inner.center().y()},
                                     {inner.center().x(), outer.bottom()}};
    const QColor grey(0xC0, 0xC0, 0xC0);
    for (const QPoint& point : rimPoints) QCOMPARE(Pixel(frame, point), grey);

    // 1F needs 5 bits; the file makes the data 4 bits wide.
    Load("wide.coe", {"DATAWIDTH = 4", "RADIX = 16", "DEFAULT = 0", "DATA = 1F"});
    // The file's data width 4 is too narrow for the value 1F, so the button is enabled and the rim
    // turns red on every side while the button's centre keeps its own colour.
    QCOMPARE(DataWidth()->currentText(), QString("4"));
    QVERIFY(button->isEnabled());
    for (const QPoint& point : rimPoints) QCOMPARE(Pixel(frame, point), QColor(Qt::red));
    QVERIFY(Pixel(frame, inner.center()) != QColor(Qt::red));

    // Typing 5, enough bits for 1F, turns the rim grey again on all four sides.
    QTest::keyClicks(SelectAll(DataWidth()), "5");
    for (const QPoint& point : rimPoints) QCOMPARE(Pixel(frame, point), grey);
  }

  void theFileLabelStandsOnWhite() {
    auto* label = Find<QLabel>("LblFilename");
    // The top-right and bottom-left corner pixels of the label are both white.
    QCOMPARE(Pixel(label, {label->width() - 1, 0}), QColor(Qt::white));
    QCOMPARE(Pixel(label, {0, label->height() - 1}), QColor(Qt::white));
  }
};

QTEST_MAIN(MemoryWindowTest)
#include "memory_window_test.moc"
