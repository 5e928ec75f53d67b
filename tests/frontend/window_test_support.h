// Looking into a dialog's real window from a widget test.
#pragma once

#include <QColor>
#include <QFile>
#include <QPalette>
#include <QStringList>
#include <QWidget>

namespace windowtest {

// The control's widget; a missing one ends the test run.
template <typename T = QWidget>
T* Find(const QWidget& window, const char* name) {
  auto* widget = window.findChild<T*>(name);
  if (widget == nullptr) qFatal("no widget %s", name);
  return widget;
}

inline QColor TextColor(const QWidget* widget) { return widget->palette().color(QPalette::Text); }

// Writes a coefficient file whose lines end in CR LF and returns its path.
inline QString WriteCoeFile(const QString& path, const QStringList& lines) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
  for (const QString& line : lines) file.write(line.toLatin1() + "\r\n");
  return path;
}

}  // namespace windowtest
