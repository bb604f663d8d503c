// Pictures of the asset set, each made once per size: copied from the set baked into the program
// when it holds that size, rendered from the SVG resource otherwise.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QPixmap>
#include <QSize>
#include <QString>

#include "pictures/baked_picture.h"

namespace tv::desktop {

class PictureCache {
 public:
  PictureCache();

  // The picture `asset` at `size` logical pixels and the given device pixel ratio; a null
  // pixmap if the asset does not exist.
  const QPixmap& pixmap(const QString& asset, QSize size, qreal ratio);
  // The resource path of an asset's drawing.
  static QString path(const QString& asset);

 private:
  QByteArray bakedSet_;  // the resource's own bytes, not a copy
  pictures::BakedPictures baked_;
  // A picture as it is asked for: looked up without building a text for it.
  struct Key {
    QString asset;
    QSize size;
    qreal ratio;
    bool operator==(const Key&) const = default;
    friend size_t qHash(const Key& key, size_t seed = 0) {
      return qHashMulti(seed, key.asset, key.size.width(), key.size.height(), key.ratio);
    }
  };
  QHash<Key, QPixmap> rendered_;
};

}  // namespace tv::desktop
