// Bakes the picture set for the program's resources: every drawing at the size it was drawn
// for, and at every other size a screen's control table shows it at.
//   talveron-bake-pictures ASSETS_DIR OUT
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <set>
#include <utility>

#include "pictures/baked_picture.h"
#include "pictures/svg_render.h"
#include "table_pictures.h"

namespace {

using Sizes = std::set<std::pair<QString, std::pair<int, int>>>;

void addDesignedSizes(const QDir& assets, Sizes& sizes) {
  for (const QString& file : assets.entryList({"*.svg"}, QDir::Files, QDir::Name)) {
    const QSize size = tv::pictures::designedSize(assets.filePath(file));
    sizes.insert({QFileInfo(file).completeBaseName(), {size.width(), size.height()}});
  }
}

void addTableSizes(Sizes& sizes) {
  for (const auto& [asset, size, where] : tv::pictures::tablePictures()) {
    sizes.insert({asset, {size.width(), size.height()}});
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: talveron-bake-pictures ASSETS_DIR OUT\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  const QDir assets(QString::fromLocal8Bit(argv[1]));
  Sizes sizes;
  addDesignedSizes(assets, sizes);
  addTableSizes(sizes);
  QList<std::pair<QString, QImage>> pictures;
  for (const auto& [asset, size] : sizes) {
    const QString drawing = assets.filePath(asset + ".svg");
    const QImage picture = tv::pictures::renderSvg(drawing, QSize(size.first, size.second));
    if (picture.isNull()) {
      std::fprintf(stderr, "talveron-bake-pictures: cannot render %s\n", qPrintable(drawing));
      return 1;
    }
    pictures.append({asset, picture});
  }
  const QByteArray set = tv::pictures::bakeSet(pictures);
  QFile out(QString::fromLocal8Bit(argv[2]));
  if (!out.open(QIODevice::WriteOnly) || out.write(set) != set.size()) {
    std::fprintf(stderr, "talveron-bake-pictures: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
