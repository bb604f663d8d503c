// Renders an SVG drawing to a PNG of SIZE × SIZE pixels: the fixed-size icons of the install.
//   talveron-render-picture SVG PNG SIZE
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "pictures/svg_render.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: talveron-render-picture SVG PNG SIZE\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  const int size = std::atoi(argv[3]);
  const QImage picture =
      size > 0 ? tv::pictures::renderSvg(QString::fromLocal8Bit(argv[1]), QSize(size, size))
               : QImage();
  if (picture.isNull() || !picture.save(QString::fromLocal8Bit(argv[2]))) {
    std::fprintf(stderr, "talveron-render-picture: cannot render %s to %s\n", argv[1], argv[2]);
    return 1;
  }
  return 0;
}
