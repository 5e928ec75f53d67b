// The window's platform: message boxes and the file-open dialog as a user
// meets them, answered by the test.
#include "frontend/qt/qt_platform.h"

#include <QAbstractTextDocumentLayout>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontInfo>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>
#include <fstream>

#include "frontend/qt/columns_box.h"
#include "tests/frontend/window_test_support.h"

namespace {

// Accepts the file dialog that shows next with a path, after noting the folder it opened in.
void ChooseInNextFileDialog(const QString& path, QString* openedIn) {
  // A zero timer runs on the next event-loop turn, which happens inside the modal loop of the
  // dialog opened afterwards. So this must be called before ShowOpenFileDialog. openedIn must
  // outlive that call.
  QTimer::singleShot(0, [=] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) qFatal("no file dialog");
    *openedIn = dialog->directory().absolutePath();
    dialog->selectFile(path);
    // accept is protected in QFileDialog, so it is called by name.
    QMetaObject::invokeMethod(dialog, "accept");
  });
}

}  // namespace

class QtPlatformTest : public QObject {
  Q_OBJECT

  windowtest::OwnSettings settings_;

 private slots:
  // Qt's own dialog, which a test can answer, wherever the desktop has one of its own.
  void initTestCase() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

  // Polls until every top-level widget, including boxes the tests opened, is gone.
  void cleanup() { QTRY_COMPARE(windowtest::LeftTopLevelWidgets(), QStringList{}); }

  void messageBoxShowsPlainTextWithOnlyOk() {
    qtfrontend::QtPlatform platform("/work");
    bool answered = false;
    // The checks run inside MessageBox's modal loop. The answered flag proves they ran at all
    // before MessageBox returned.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box != nullptr);
      QCOMPARE(box->windowTitle(), QString("Error: FIFO"));
      // The markup stays literal text and the newline stays in place, since the box uses plain
      // text.
      QCOMPARE(box->text(), QString("<b>first</b>\nand second"));
      QCOMPARE(box->textFormat(), Qt::PlainText);
      QCOMPARE(box->icon(), QMessageBox::NoIcon);
      QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
      box->accept();
      answered = true;
    });
    platform.MessageBox("Error: FIFO", "<b>first</b>\nand second");
    QVERIFY(answered);
  }

  void fileDialogOffersBothFiltersAndMatchesNamesWithoutADot() {
    QTemporaryDir folder;
    const QString plain = folder.filePath("coefficients");
    std::ofstream(plain.toStdString()) << "x";
    qtfrontend::QtPlatform platform("/work");
    const toolkit::FileDialogSettings settings{
        .filters = {{"All Files (*.*)", "*"}, {"Coefficient Files (*.coe)", "*.coe"}}, .selectedFilter = 2};
    bool answered = false;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog != nullptr);
      QCOMPARE(dialog->nameFilters().size(), 2);
      QVERIFY(dialog->selectedNameFilter().startsWith("Coefficient Files (*.coe)"));
      // Qt takes a filter's patterns from its last parentheses.
      QVERIFY(dialog->nameFilters().at(0).startsWith("All Files (*.*)"));
      // The shown name ends in "(*)", the real pattern, rather than "*.*". A file named
      // "coefficients", with no dot, must therefore be chosen under All Files.
      QVERIFY(dialog->nameFilters().at(0).endsWith("(*)"));
      dialog->selectNameFilter(dialog->nameFilters().at(0));
      dialog->setDirectory(folder.path());
      dialog->selectFile(plain);
      QMetaObject::invokeMethod(dialog, "accept");
      answered = true;
    });
    const auto chosen = platform.ShowOpenFileDialog(settings);
    QVERIFY(answered);
    QCOMPARE(chosen, std::optional(plain.toStdString()));
  }

  // The first dialog opens in the working folder. The second opens in elsewhere, where the first
  // file was. The third opens in working again, because the second file was chosen there.
  void fileDialogOpensInTheWorkingFolderThenWhereTheLastFileWas() {
    QTemporaryDir working, elsewhere;
    qtfrontend::QtPlatform platform(working.path().toStdString());
    const toolkit::FileDialogSettings settings{.filters = {{"All Files (*.*)", "*"}}};
    QString openedIn;
    ChooseInNextFileDialog(elsewhere.filePath("first.coe"), &openedIn);
    QCOMPARE(platform.ShowOpenFileDialog(settings), std::optional(elsewhere.filePath("first.coe").toStdString()));
    QCOMPARE(openedIn, working.path());
    ChooseInNextFileDialog(working.filePath("second.coe"), &openedIn);
    QVERIFY(platform.ShowOpenFileDialog(settings));
    QCOMPARE(openedIn, elsewhere.path());
    ChooseInNextFileDialog(working.filePath("third.coe"), &openedIn);
    QVERIFY(platform.ShowOpenFileDialog(settings));
    QCOMPARE(openedIn, working.path());
  }

  // Another program, in a later run, opens where a file was chosen last; in
  // its working folder when that folder is gone.
  void fileDialogOpensWhereAnyProgramChoseTheLastFileUnlessItsFolderIsGone() {
    QTemporaryDir breltFolder, twinoxFolder, clavoFolder;
    // Held by pointer so the folder can be deleted partway through the test.
    auto roms = std::make_unique<QTemporaryDir>();
    const toolkit::FileDialogSettings settings{.filters = {{"All Files (*.*)", "*"}}};
    QString openedIn;
    {
      qtfrontend::QtPlatform brelt(breltFolder.path().toStdString());
      ChooseInNextFileDialog(roms->filePath("rom.coe"), &openedIn);
      // The brelt platform is destroyed at the end of this block, before the settings file is
      // read.
      QVERIFY(brelt.ShowOpenFileDialog(settings));
    }
    // Kept on the disk for the next run.
    QFile kept(settings_.file());
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // The file behind settings_ must already hold the folder of the chosen file.
    QVERIFY2(kept.readAll().contains(roms->path().toUtf8()), qPrintable(settings_.file()));
    qtfrontend::QtPlatform twinox(twinoxFolder.path().toStdString());
    ChooseInNextFileDialog(roms->filePath("ram.mif"), &openedIn);
    QVERIFY(twinox.ShowOpenFileDialog(settings));
    // A second platform, with a different working folder, opens where the first one chose.
    QCOMPARE(openedIn, roms->path());
    // Once the folder is deleted, the last platform falls back to its own working folder.
    roms.reset();
    qtfrontend::QtPlatform clavo(clavoFolder.path().toStdString());
    ChooseInNextFileDialog(clavoFolder.filePath("ram.mem"), &openedIn);
    QVERIFY(clavo.ShowOpenFileDialog(settings));
    QCOMPARE(openedIn, clavoFolder.path());
  }

  // A page of columns, a wide entry among them: each column starts at the
  // same place on every line, and nothing wraps or scrolls.
  void textInTabColumnsShowsInAlignedColumns() {
    QString page = "all initialization values shown are SIGNED DECIMAL\n\n";
    for (int line = 0; line < 12; ++line) {
      for (int column = 1; column <= 4; ++column) {
        const int n = 4 * line + column;
        page += QString("Addr#%1 = %2").arg(n).arg(n == 6 ? "-1073741824 *" : "0") + (column == 4 ? "\n" : "\t");
      }
    }
    // Widens the label of that same entry too, keeping it in the second column.
    page.replace("Addr#6 ", "Addr#256 ");  // the widest entry, in the second column
    page += "\n(* indicates coefficients that are too wide for the current data width)";
    qtfrontend::QtPlatform platform("/work");
    bool answered = false;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<qtfrontend::ColumnsBox*>(QApplication::activeModalWidget());
      QVERIFY(box != nullptr);
      QCOMPARE(box->windowTitle(), QString("brelt"));
      QCOMPARE(box->text(), page);
      auto* buttons = box->findChild<QDialogButtonBox*>();
      QCOMPARE(buttons->standardButtons(), QDialogButtonBox::StandardButtons(QDialogButtonBox::Ok));
      auto* shown = box->findChild<QPlainTextEdit*>();
      QVERIFY(QFontInfo(shown->font()).fixedPitch());
      QCOMPARE(shown->lineWrapMode(), QPlainTextEdit::NoWrap);
      // The whole page shows.
      QVERIFY(shown->document()->documentLayout()->documentSize().width() <= shown->viewport()->width());
      QVERIFY(shown->cursorRect(QTextCursor(shown->document()->lastBlock())).bottom() < shown->viewport()->height());
      // The left edge of every column, line by line.
      QList<QList<int>> edges;
      // Starts after the heading and the blank line and stops at the first block that is not an
      // entry, so only the 12 entry lines are measured.
      for (QTextBlock block = shown->document()->findBlockByNumber(2); block.text().startsWith("Addr#");
           block = block.next()) {
        QList<int> line;
        QTextCursor cursor(block);
        // at is 0 for the first column, then each tab's index, with the cursor placed just after
        // the tab. indexOf gives -1 after the last tab, so three tabs yield four edges.
        for (qsizetype at = 0; at >= 0; at = block.text().indexOf('\t', at + 1)) {
          cursor.setPosition(block.position() + (at == 0 ? 0 : at + 1));
          line << shown->cursorRect(cursor).left();
        }
        edges << line;
      }
      QCOMPARE(edges.size(), 12);
      // Every line's edges must equal the first line's.
      for (const QList<int>& line : edges) QCOMPARE(line, edges.front());
      QCOMPARE(edges.front().size(), 4);
      buttons->button(QDialogButtonBox::Ok)->click();
      answered = true;
    });
    platform.MessageBox("brelt", page.toStdString());
    QVERIFY(answered);
  }

  void cancellingTheFileDialogGivesNothing() {
    qtfrontend::QtPlatform platform("/work");
    // Closing the dialog without choosing counts as cancelling, so the platform returns nullopt.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    QCOMPARE(platform.ShowOpenFileDialog({.filters = {{"All Files (*.*)", "*"}}}), std::nullopt);
  }
};

QTEST_MAIN(QtPlatformTest)
#include "qt_platform_test.moc"
