#include "desktop/picture_cache.h"

#include <QPainter>
#include <QSvgRenderer>

namespace tv::desktop {

QString PictureCache::path(const QString& asset) {
  return ":/assets/" + asset + ".svg";
}

const QPixmap& PictureCache::pixmap(const QString& asset, QSize size, qreal ratio) {
  const QString key =
      QStringLiteral("%1@%2x%3@%4").arg(asset).arg(size.width()).arg(size.height()).arg(ratio);
  auto it = rendered_.find(key);
  if (it != rendered_.end()) return *it;
  QPixmap picture;
  QSvgRenderer renderer(path(asset));
  if (renderer.isValid()) {
    picture = QPixmap(size * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  }
  return *rendered_.insert(key, picture);
}

}  // namespace tv::desktop
