#include "pictures/baked_picture.h"

#include <cstdint>
#include <cstring>

namespace tv::pictures {

namespace {

constexpr auto kFormat = QImage::Format_ARGB32_Premultiplied;

QString keyOf(const QString& asset, QSize size) {
  return QStringLiteral("%1@%2x%3").arg(asset).arg(size.width()).arg(size.height());
}

// Keys are padded to whole words, so that every word of the index lies on a word boundary.
qsizetype padded(qsizetype length) {
  return (length + 3) / 4 * 4;
}

void appendWord(QByteArray& out, uint32_t word) {
  out.append(reinterpret_cast<const char*>(&word), sizeof word);
}

// Reads the next 32-bit word at `at`, or fails at the end of the set.
bool readWord(const QByteArray& set, qsizetype& at, uint32_t& word) {
  if (set.size() - at < qsizetype(sizeof word)) return false;
  std::memcpy(&word, set.constData() + at, sizeof word);
  at += sizeof word;
  return true;
}

// The size a key names, or an empty size.
QSize sizeOf(const QString& key) {
  const QStringList size = key.section('@', -1).split('x');
  return size.size() == 2 ? QSize(size[0].toInt(), size[1].toInt()) : QSize();
}

}  // namespace

QByteArray bakeSet(const QList<std::pair<QString, QImage>>& pictures) {
  QList<QByteArray> keys;
  qsizetype indexSize = sizeof(uint32_t);
  for (const auto& [asset, picture] : pictures) {
    keys.append(keyOf(asset, picture.size()).toUtf8());
    indexSize += 2 * sizeof(uint32_t) + padded(keys.back().size());
  }
  QByteArray index;
  QByteArray pixels;
  appendWord(index, uint32_t(pictures.size()));
  for (qsizetype i = 0; i < pictures.size(); ++i) {
    appendWord(index, uint32_t(keys[i].size()));
    index.append(keys[i].leftJustified(padded(keys[i].size()), '\0'));
    appendWord(index, uint32_t(indexSize + pixels.size()));
    const QImage converted = pictures[i].second.convertToFormat(kFormat);
    for (int y = 0; y < converted.height(); ++y) {
      pixels.append(reinterpret_cast<const char*>(converted.constScanLine(y)),
                    converted.width() * 4);
    }
  }
  return index + pixels;
}

BakedPictures::BakedPictures(const QByteArray& set) {
  qsizetype at = 0;
  uint32_t count = 0;
  uint32_t keyLength = 0;
  uint32_t start = 0;
  if (!readWord(set, at, count)) return;
  for (uint32_t i = 0; i < count && readWord(set, at, keyLength); ++i) {
    if (set.size() - at < padded(keyLength)) return;
    const QString key = QString::fromUtf8(set.constData() + at, keyLength);
    at += padded(keyLength);
    const QSize size = sizeOf(key);
    const qsizetype length = qsizetype(size.width()) * size.height() * 4;
    if (!readWord(set, at, start) || size.isEmpty() || set.size() - qsizetype(start) < length) {
      return;
    }
    pixels_.insert(key, QByteArrayView(set.constData() + start, length));
  }
}

QImage BakedPictures::find(const QString& asset, QSize size) const {
  const auto it = pixels_.constFind(keyOf(asset, size));
  if (it == pixels_.constEnd()) return {};
  QImage picture(size, kFormat);
  const qsizetype line = qsizetype(size.width()) * 4;
  for (int y = 0; y < size.height(); ++y) {
    std::memcpy(picture.scanLine(y), it->data() + y * line, line);
  }
  return picture;
}

}  // namespace tv::pictures
