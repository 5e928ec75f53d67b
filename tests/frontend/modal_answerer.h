// Answers the modal boxes and file dialogs of a widget test as they appear:
// each message box (columns or not) is recorded and closed with OK; each file
// dialog gets the next queued path in its name field and is accepted, or is
// cancelled when none is queued. A path still queued at the end fails the test.
#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <QtTest>
#include <deque>
#include <vector>

#include "frontend/qt/columns_box.h"

namespace windowtest {

struct AnsweredBox {
  QString title;
  QString text;
  bool operator==(const AnsweredBox&) const = default;
};

class ModalAnswerer {
 public:
  ModalAnswerer() {
    QObject::connect(&timer_, &QTimer::timeout, [this] { AnswerTheModalWidget(); });
    timer_.start(10);
  }

  ModalAnswerer(const ModalAnswerer&) = delete;
  ModalAnswerer& operator=(const ModalAnswerer&) = delete;
  ~ModalAnswerer() {
    if (!paths_.empty()) {
      QTest::qFail(qPrintable("no file dialog took the queued path " + paths_.front()), __FILE__, __LINE__);
    }
  }

  void AnswerNextFileDialogWith(const QString& path) { paths_.push_back(path); }

  std::vector<AnsweredBox> boxes;
  QStringList fileDialogFilters;  // as the last file dialog offered them, the selected one first

 private:
  void AnswerTheModalWidget() {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      boxes.push_back({box->windowTitle(), box->text()});
      box->accept();
    } else if (auto* columns = qobject_cast<qtfrontend::ColumnsBox*>(modal)) {
      boxes.push_back({columns->windowTitle(), columns->text()});
      columns->accept();
    } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
      fileDialogFilters = QStringList{dialog->selectedNameFilter()} + dialog->nameFilters();
      if (paths_.empty()) {
        dialog->reject();
        return;
      }
      // Typed into the name field, as a user does; the field takes a full path.
      auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
      if (name == nullptr) qFatal("the file dialog has no name field");
      name->setText(paths_.front());
      paths_.pop_front();
      QMetaObject::invokeMethod(dialog, "accept");  // protected in QFileDialog
    }
  }

  QTimer timer_;
  std::deque<QString> paths_;
};

}  // namespace windowtest
