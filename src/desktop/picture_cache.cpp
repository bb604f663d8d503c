#include "desktop/picture_cache.h"

#include <QResource>

#include "pictures/baked_picture.h"
#include "pictures/svg_render.h"

namespace tv::desktop {

QString PictureCache::path(const QString& asset) {
  return ":/assets/" + asset + ".svg";
}

QString PictureCache::bakedPath(const QString& asset) {
  return ":/baked/" + asset + ".picture";
}

const QPixmap& PictureCache::pixmap(const QString& asset, QSize size, qreal ratio) {
  const QString key =
      QStringLiteral("%1@%2x%3@%4").arg(asset).arg(size.width()).arg(size.height()).arg(ratio);
  if (const auto it = rendered_.constFind(key); it != rendered_.constEnd()) return *it;
  // Every picture comes baked at the size it was drawn for; other sizes and pixel ratios are
  // rendered from the drawing.
  QImage picture;
  if (ratio == 1) picture = pictures::unbake(QResource(bakedPath(asset)).uncompressedData(), size);
  if (picture.isNull()) picture = pictures::renderSvg(path(asset), size, ratio);
  return *rendered_.insert(key, QPixmap::fromImage(std::move(picture)));
}

}  // namespace tv::desktop
