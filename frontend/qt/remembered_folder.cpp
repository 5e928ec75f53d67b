#include "frontend/qt/remembered_folder.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace qtfrontend {

namespace {

constexpr const char* kKey = "LoadInitValues/folder";

// One file for every program, so that any of them opens where another left off.
QSettings Settings() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, "coredialogs", "coredialogs");
}

}  // namespace

std::string FolderToOpen(const std::string& workingFolder) {
  const QString remembered = Settings().value(kKey).toString();
  if (remembered.isEmpty() || !QFileInfo(remembered).isDir()) return workingFolder;
  return QFile::encodeName(remembered).toStdString();
}

void RememberFolderOf(const std::string& chosenFile) {
  const QFileInfo chosen(QFile::decodeName(QByteArray::fromStdString(chosenFile)));
  Settings().setValue(kKey, chosen.absolutePath());
}

}  // namespace qtfrontend
