#include "desktop/picture_cache.h"

#include <QResource>

#include "pictures/svg_render.h"

namespace tv::desktop {

PictureCache::PictureCache()
    : bakedSet_(QResource(":/baked/pictures").uncompressedData()), baked_(bakedSet_) {}

QString PictureCache::path(const QString& asset) {
  return ":/assets/" + asset + ".svg";
}

const QPixmap& PictureCache::pixmap(const QString& asset, QSize size, qreal ratio) {
  Key key{asset, size, ratio};
  if (const auto it = rendered_.constFind(key); it != rendered_.constEnd()) return *it;
  QImage picture = ratio == 1 ? baked_.find(asset, size) : QImage();
  if (picture.isNull()) picture = pictures::renderSvg(path(asset), size, ratio);
  return *rendered_.insert(std::move(key), QPixmap::fromImage(std::move(picture)));
}

}  // namespace tv::desktop
