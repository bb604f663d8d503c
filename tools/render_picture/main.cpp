// Renders an SVG drawing at the size it was drawn for, or at SIZE × SIZE pixels, to a file:
//   talveron-render-picture SVG OUT.png [SIZE]    a PNG, for the fixed-size icons of the install
//   talveron-render-picture SVG OUT.picture       a baked picture for the program's resources
#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "pictures/baked_picture.h"
#include "pictures/svg_render.h"

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: talveron-render-picture SVG OUT.png|OUT.picture [SIZE]\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  const QString svg = QString::fromLocal8Bit(argv[1]);
  const QString out = QString::fromLocal8Bit(argv[2]);
  const QSize size =
      argc == 4 ? QSize(std::atoi(argv[3]), std::atoi(argv[3])) : tv::pictures::designedSize(svg);
  const QImage picture = size.isEmpty() ? QImage() : tv::pictures::renderSvg(svg, size);
  bool written = false;
  if (!picture.isNull() && out.endsWith(".picture")) {
    QFile file(out);
    written = file.open(QIODevice::WriteOnly) && file.write(tv::pictures::bake(picture)) != -1;
  } else if (!picture.isNull()) {
    written = picture.save(out);
  }
  if (!written) {
    std::fprintf(stderr, "talveron-render-picture: cannot render %s to %s\n", argv[1], argv[2]);
    return 1;
  }
  return 0;
}
