// Looking into a dialog's real window from a widget test.
#pragma once

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPalette>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

namespace windowtest {

// While it lives, what the window keeps in the user's settings (the folder of
// the file chosen last) goes to a folder of its own, never to the user's.
class OwnSettings {
 public:
  OwnSettings() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_.path()); }
  // The file every program keeps its settings in.
  QString file() const { return folder_.filePath("coredialogs/coredialogs.conf"); }

 private:
  QTemporaryDir folder_;
};

// The control's widget; a missing one ends the test run.
template <typename T = QWidget>
T* Find(const QWidget& window, const char* name) {
  auto* widget = window.findChild<T*>(name);
  if (widget == nullptr) qFatal("no widget %s", name);
  return widget;
}

// The top-level widgets still there, by class and name: a test leaves none,
// open or hidden, behind.
inline QStringList LeftTopLevelWidgets() {
  QStringList left;
  for (const QWidget* widget : QApplication::topLevelWidgets()) {
    left << QString(widget->metaObject()->className()) + " " + widget->objectName();
  }
  return left;
}

// Puts the focus into a width box and selects its whole text, as a user
// does before typing over it; returns the widget that then takes the keys.
inline QWidget* SelectAll(QComboBox* box) {
  box->setFocus();
  box->lineEdit()->selectAll();
  return QApplication::focusWidget();
}

inline QColor TextColor(const QWidget* widget) {
  return widget->palette().color(QPalette::Text);
}

// Writes a coefficient file whose lines end in CR LF and returns its path.
inline QString WriteCoeFile(const QString& path, const QStringList& lines) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
  for (const QString& line : lines) file.write(line.toLatin1() + "\r\n");
  return path;
}

}  // namespace windowtest
