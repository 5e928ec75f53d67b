// icon_pixels OUTPUT PICTURE...: run by the build. Writes the pixels of each
// picture (a square PNG) as the window system takes them: its size in pixels,
// then its rows of 32-bit ARGB words, native byte order. They are the words Qt
// hands over for a picture it decoded and premultiplied for drawing, so the
// window shows them where they lie in the program: nothing is read, decoded,
// converted or copied while it opens.
#include <QFile>
#include <QImage>
#include <cstdint>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: icon_pixels OUTPUT PICTURE...\n");
    return 2;
  }
  QFile output(QString::fromLocal8Bit(argv[1]));
  if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    std::fprintf(stderr, "icon_pixels: cannot write %s\n", argv[1]);
    return 1;
  }
  for (int i = 2; i < argc; ++i) {
    const QImage picture = QImage(QString::fromLocal8Bit(argv[i]))
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied)
                               .convertToFormat(QImage::Format_ARGB32);
    if (picture.isNull() || picture.width() != picture.height()) {
      std::fprintf(stderr, "icon_pixels: %s is not a square picture\n", argv[i]);
      return 1;
    }
    const std::uint32_t size = static_cast<std::uint32_t>(picture.width());
    output.write(reinterpret_cast<const char*>(&size), sizeof size);
    for (int row = 0; row < picture.height(); ++row) {
      output.write(reinterpret_cast<const char*>(picture.constScanLine(row)), picture.width() * 4);
    }
  }
  return output.flush() ? 0 : 1;
}
