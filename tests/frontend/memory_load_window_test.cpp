// Load Init Values and Show Init Values in the real window, through the real
// platform: Qt's file dialog and message boxes, answered by the test.
#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "frontend/qt/form_window.h"
#include "frontend/qt/qt_platform.h"
#include "memdialog/memory_dialog.h"
#include "tests/frontend/modal_answerer.h"
#include "tests/frontend/window_test_support.h"

using qtfrontend::FormWindow;
using windowtest::AnsweredBox;

// Each test slot gets a fresh platform, brelt dialog and window from init. cleanup then expects
// every top-level widget, answered boxes included, to be gone.
class MemoryLoadWindowTest : public QObject {
  Q_OBJECT

 private:
  windowtest::OwnSettings settings;
  // A short folder name, so that the label shows fixture paths whole.
  QTemporaryDir folder{QDir::tempPath() + "/mlw-XXXXXX"};
  std::unique_ptr<qtfrontend::QtPlatform> platform;
  std::unique_ptr<memdialog::MemoryDialog> dialog;
  // Members are destroyed in reverse order of declaration, so the window, built from the dialog's
  // form, goes before the dialog and the platform.
  std::unique_ptr<FormWindow> window;

  template <typename T = QWidget>
  T* Find(const char* name) {
    return windowtest::Find<T>(*window, name);
  }
  QLabel* FileLabel() { return Find<QLabel>("LblFilename"); }
  QPushButton* ShowButton() { return Find<QPushButton>("CmdShowInitValues"); }

  QString Fixture(const QString& name, const QStringList& lines) {
    return windowtest::WriteCoeFile(folder.filePath(name), lines);
  }

  // Clicks the button; the boxes it shows are answered as they appear.
  static void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

  // Joins name, address width, depth, data width, file label and button state with "|", so one
  // comparison covers them all. An empty name shows as a leading "|".
  QString ShownFields() {
    return Find<QLineEdit>("TxtComponentName")->text() + "|" + Find<QComboBox>("CboAddressWidth")->currentText() + "|" +
           Find<QComboBox>("CboDepth")->currentText() + "|" + Find<QComboBox>("CboDataWidth")->currentText() + "|" +
           FileLabel()->text() + "|" + (ShowButton()->isEnabled() ? "enabled" : "disabled");
  }

 private slots:
  // Qt's own file dialog, which the test answers, wherever the desktop has one of its own.
  void initTestCase() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

  void init() {
    // The platform is given the temporary folder, and the dialog is loaded before a window is
    // built on its form.
    platform = std::make_unique<qtfrontend::QtPlatform>(folder.path().toStdString());
    dialog = std::make_unique<memdialog::MemoryDialog>(memorymodel::kBreltVariant, *platform);
    dialog->Form_Load();
    window = std::make_unique<FormWindow>(dialog->form());
    // Handed to the platform so that the boxes it shows belong to this window.
    platform->SetWindow(window.get());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  }

  void cleanup() {
    // The platform is detached before the window is destroyed, so it holds no pointer to a deleted
    // window.
    platform->SetWindow(nullptr);
    window.reset();
    // Waits until every dialog and box has closed before the next test starts.
    QTRY_COMPARE(windowtest::LeftTopLevelWidgets(), QStringList{});
  }

  void aGoodFileLoadsThroughTheFileDialog() {
    const QString path = Fixture("rom.coe", {"COMPNAME = Rom16", "ADDRESSWIDTH = 4", "DATAWIDTH = 12", "RADIX = 16",
                                             "DEFAULT = 0", "DATA = abc"});
    // The path is at most 35 characters, so the label is expected to show it whole.
    QVERIFY(path.size() <= 35);
    windowtest::ModalAnswerer answerer;
    answerer.AnswerNextFileDialogWith(path);
    Click(Find<QPushButton>("CmdLoadInitValues"));
    QVERIFY(answerer.boxes.empty());
    // Six filters are expected. The entry at index 2 is not checked.
    QCOMPARE(answerer.fileDialogFilters.size(), 6);
    QVERIFY(answerer.fileDialogFilters.at(0).startsWith("Coefficient Files (*.coe)"));
    QVERIFY(answerer.fileDialogFilters.at(1).startsWith("All Files (*.*)"));
    QVERIFY(answerer.fileDialogFilters.at(3).startsWith("Memory Initialization Files (*.mif)"));
    QVERIFY(answerer.fileDialogFilters.at(4).startsWith("Memory Text Files (*.mem)"));
    // One filter for every memory file, after the others; the coefficient files' stays selected.
    QVERIFY(answerer.fileDialogFilters.at(5).startsWith("Memory Files (*.coe *.mif *.mem)"));
    // Address width 4 gives depth 16, and a loaded file enables the Show button.
    QCOMPARE(ShownFields(), "Rom16|4|16|12|" + path + "|enabled");
    QCOMPARE(dialog->model().state.CoeFileName, path.toStdString());
  }

  // The caption names the format loaded, for the eye and the screen reader
  // alike; the label's tooltip shows a path it shortens whole.
  void theFileLabelNamesTheFormatAndItsTooltipAShortenedPathWhole() {
    QDir(folder.path()).mkpath("a-folder-with-a-long-name");
    const QString mif = Fixture("a-folder-with-a-long-name/table.mif",
                                {"WIDTH = 8;", "DEPTH = 16;", "CONTENT BEGIN", "  0 : FF;", "END;"});
    const QString coe = Fixture("r.coe", {"RADIX = 16;", "DEFAULT = 0;", "DATA = 1;"});
    // Longer than 35 characters, so the label is expected to shorten it with "...", while the
    // tooltip holds the full path.
    QVERIFY(mif.size() > 35);
    auto* caption = Find<QLabel>("LabelCoeFile");
    const auto announced = [](QWidget* widget) {
      return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    };
    windowtest::ModalAnswerer answerer;
    answerer.AnswerNextFileDialogWith(mif);
    Click(Find<QPushButton>("CmdLoadInitValues"));
    QVERIFY(answerer.boxes.empty());
    QCOMPARE(caption->text(), QString(".mif file"));
    // The accessible name is the caption, ": " and the label text.
    QCOMPARE(announced(FileLabel()), ".mif file: " + FileLabel()->text());
    QVERIFY(FileLabel()->text().contains("..."));
    QCOMPARE(FileLabel()->toolTip(), mif);
    answerer.AnswerNextFileDialogWith(coe);
    Click(Find<QPushButton>("CmdLoadInitValues"));
    QVERIFY(answerer.boxes.empty());
    QCOMPARE(caption->text(), QString(".coe file"));
    QCOMPARE(announced(FileLabel()), ".coe file: " + coe);
    // The short .coe path is shown whole, and the tooltip is then empty.
    QCOMPARE(FileLabel()->toolTip(), QString());
  }

  void aFileNotLoadedShowsItsBoxesAndChangesNothing_data() {
    QTest::addColumn<QString>("answer");     // the name given to the file dialog; "" cancels it
    QTest::addColumn<QStringList>("lines");  // the file written under that name; none when empty
    QTest::addColumn<QStringList>("texts");  // the boxes that follow
    QTest::newRow("rejected") << "bad.coe" << QStringList{"COMPNAME = ok", "RADIX 16"}
                              << QStringList{"error on line 2 of file " + folder.filePath("bad.coe") + "\n\"RADIX 16\"",
                                             "Too few initialization values specified (or default value omitted) - "
                                             "32 required"};
    QTest::newRow("missing") << "none.coe" << QStringList{}
                             << QStringList{"File \"" + folder.filePath("none.coe") + "\" does not exist"};
    // No file dialog answer is queued, so the dialog is cancelled and no box is expected.
    QTest::newRow("cancelled") << "" << QStringList{} << QStringList{};
  }

  void aFileNotLoadedShowsItsBoxesAndChangesNothing() {
    QFETCH(QString, answer);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, texts);
    const QString before = ShownFields();
    windowtest::ModalAnswerer answerer;
    // The missing row writes no file, so the dialog points at a path that does not exist.
    if (!lines.isEmpty()) Fixture(answer, lines);
    if (!answer.isEmpty()) answerer.AnswerNextFileDialogWith(folder.filePath(answer));
    Click(Find<QPushButton>("CmdLoadInitValues"));
    std::vector<AnsweredBox> expected;
    for (const QString& text : texts) expected.push_back({"brelt", text});
    QCOMPARE(answerer.boxes, expected);
    QCOMPARE(ShownFields(), before);
    // The defaults: empty name, width 5, depth 32, data width 8, no file.
    QCOMPARE(ShownFields(), QString("|5|32|8|no init values read|disabled"));
    QVERIFY(!dialog->model().state.InitValuesLoaded);
  }

  void theListingShowsOneBoxPerPage() {
    windowtest::ModalAnswerer answerer;
    // Address width 7 gives 128 addresses. The file has no DATA, so every address holds the
    // default -3.
    answerer.AnswerNextFileDialogWith(Fixture("deep.coe", {"ADDRESSWIDTH = 7", "RADIX = 10", "DEFAULT = -3"}));
    Click(Find<QPushButton>("CmdLoadInitValues"));
    QVERIFY(ShowButton()->isEnabled());
    Click(ShowButton());
    QCOMPARE(answerer.boxes.size(), std::size_t{3});  // 48, 48 and 32 of depth 128
    const QString header = "all initialization values shown are SIGNED DECIMAL\n\n";
    int first = 1;
    for (const AnsweredBox& box : answerer.boxes) {
      QCOMPARE(box.title, QString("brelt"));
      QVERIFY2(box.text.startsWith(header + QString("Addr#%1 = -3\t").arg(first)), qPrintable(box.text));
      // Each page starts 48 addresses after the last, at Addr#1, 49 and 97.
      first += 48;
    }
    QVERIFY(answerer.boxes.back().text.endsWith("Addr#128 = -3\n"));
    // Answering the listing's boxes does not close the window.
    QVERIFY(window->isVisible());
  }
};

QTEST_MAIN(MemoryLoadWindowTest)
#include "memory_load_window_test.moc"
