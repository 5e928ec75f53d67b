#include "frontend/qt/window_icon.h"

#include <QPixmap>
#include <QResource>
#include <cstdint>
#include <cstring>

namespace qtfrontend {

QIcon WindowIcon() {
  // The pixels of every size, as icon_pixels wrote them: copied, not decoded,
  // so that no image reader (and no scan of the image plugins) delays the window.
  const QByteArray pixels = QResource(":/coredialogs/icon.argb").uncompressedData();
  QIcon icon;
  qsizetype at = 0;
  std::uint32_t size = 0;
  while (at + qsizetype{sizeof size} <= pixels.size()) {
    std::memcpy(&size, pixels.constData() + at, sizeof size);
    at += sizeof size;
    QImage picture(static_cast<int>(size), static_cast<int>(size), QImage::Format_ARGB32_Premultiplied);
    if (picture.sizeInBytes() > pixels.size() - at) break;
    std::memcpy(picture.bits(), pixels.constData() + at, picture.sizeInBytes());
    at += picture.sizeInBytes();
    icon.addPixmap(QPixmap::fromImage(std::move(picture)));
  }
  return icon;
}

}  // namespace qtfrontend
