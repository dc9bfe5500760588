// Build tool: writes an image as PNG, pixel for pixel. Used to install the
// program's XPM icon as the PNG the icon theme wants.
//   icon_png <input image> <output.png>
#include <QImage>
#include <cstdio>

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: icon_png <input image> <output.png>\n");
    return 2;
  }
  const QImage image(QString::fromLocal8Bit(argv[1]));
  if (image.isNull()) {
    std::fprintf(stderr, "icon_png: cannot read %s\n", argv[1]);
    return 1;
  }
  if (!image.convertToFormat(QImage::Format_ARGB32).save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fprintf(stderr, "icon_png: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
