#include "frontend/qt/window_icon.h"

#include <QDir>

namespace qtfrontend {

QIcon WindowIcon() {
  // One picture a size, named after it ("48.png"); each is read only when shown.
  const QDir pictures(":/coredialogs/icon");
  QIcon icon;
  for (const QString& name : pictures.entryList({"*.png"})) {
    const int size = name.section('.', 0, 0).toInt();
    icon.addFile(pictures.filePath(name), QSize(size, size));
  }
  return icon;
}

}  // namespace qtfrontend
