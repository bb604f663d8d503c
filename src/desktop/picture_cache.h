// Pictures of the asset set, each made once per size: baked into the program at the size it was
// drawn for, rendered from its SVG resource at any other.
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
  // The resource path of an asset's drawing, and of its picture baked at the designed size.
  static QString path(const QString& asset);
  static QString bakedPath(const QString& asset);

 private:
  QHash<QString, QPixmap> rendered_;
};

}  // namespace tv::desktop
