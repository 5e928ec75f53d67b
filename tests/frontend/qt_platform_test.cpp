// The window's platform: message boxes and the file-open dialog as a user
// meets them, answered by the test.
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <fstream>

#include "frontend/qt/qt_platform.h"

class QtPlatformTest : public QObject {
  Q_OBJECT

 private slots:
  void messageBoxShowsPlainTextWithOnlyOk() {
    qtfrontend::QtPlatform platform("/work");
    bool answered = false;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box != nullptr);
      QCOMPARE(box->windowTitle(), QString("Error: FIFO"));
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

  void cancellingTheFileDialogGivesNothing() {
    qtfrontend::QtPlatform platform("/work");
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    QCOMPARE(platform.ShowOpenFileDialog({.filters = {{"All Files (*.*)", "*"}}}), std::nullopt);
  }
};

QTEST_MAIN(QtPlatformTest)
#include "qt_platform_test.moc"
