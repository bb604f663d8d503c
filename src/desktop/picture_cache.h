// Pictures of the asset set, each rendered once per size from its SVG resource.
#pragma once

#include <QHash>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace tv::desktop {

class PictureCache {
 public:
  // The picture `asset` rendered to `size` logical pixels at the given device pixel ratio;
  // a null pixmap if the asset does not exist.
  const QPixmap& pixmap(const QString& asset, QSize size, qreal ratio);
  // The resource path of an asset.
  static QString path(const QString& asset);

 private:
  QHash<QString, QPixmap> rendered_;
};

}  // namespace tv::desktop
