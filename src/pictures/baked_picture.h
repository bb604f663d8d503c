// Pictures baked at build time, the whole set in one block: first the number of pictures and,
// for each, the length of its key, the key "asset@WIDTHxHEIGHT" in UTF-8 padded to 4 bytes, and
// where its pixels start; then the pixels of each, as they lie in memory (premultiplied ARGB,
// 32 bits each, in the byte order of the machine that built the program). Looking a picture up
// reads only the index; reading it costs a copy, not a decoding.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <utility>

namespace tv::pictures {

// The set of `pictures`, each with the asset it was drawn from.
QByteArray bakeSet(const QList<std::pair<QString, QImage>>& pictures);

class BakedPictures {
 public:
  // Indexes a set, which must outlive the index; a damaged set holds no pictures from the
  // first damaged entry on.
  explicit BakedPictures(const QByteArray& set);
  // The picture of `asset` baked at exactly `size`, or a null image.
  QImage find(const QString& asset, QSize size) const;

 private:
  QHash<QString, QByteArrayView> pixels_;
};

}  // namespace tv::pictures
