#include "frontend/qt/window_icon.h"

#include <QPixmap>
#include <QResource>
#include <cstdint>
#include <cstring>

namespace qtfrontend {

QIcon WindowIcon() {
  // Every size as icon_pixels wrote it, in the order of the pictures' names.
  const QByteArray pixels = QResource(":/coredialogs/icon.argb").uncompressedData();  // built in, not copied
  QIcon icon;
  qsizetype at = 0;
  std::uint32_t size = 0;
  while (at + qsizetype{sizeof size} <= pixels.size()) {
    std::memcpy(&size, pixels.constData() + at, sizeof size);
    at += sizeof size;
    const auto side = static_cast<int>(size);
    const qsizetype bytes = qsizetype{side} * side * 4;
    if (side <= 0 || bytes > pixels.size() - at) break;
    const auto* words = reinterpret_cast<const uchar*>(pixels.constData() + at);
    QImage picture(words, side, side, side * 4, QImage::Format_ARGB32);
    // Pixels the image does not own must lie on word boundaries.
    if (reinterpret_cast<std::uintptr_t>(words) % sizeof(std::uint32_t) != 0) picture = picture.copy();
    at += bytes;
    // Kept as they are, these are the very words the window system gets.
    icon.addPixmap(QPixmap::fromImage(picture, Qt::NoFormatConversion));
  }
  return icon;
}

}  // namespace qtfrontend
