#include "pictures/baked_picture.h"

#include <cstdint>
#include <cstring>

namespace tv::pictures {

namespace {

constexpr auto kFormat = QImage::Format_ARGB32_Premultiplied;

struct Header {
  uint32_t width;
  uint32_t height;
};

}  // namespace

QByteArray bake(const QImage& picture) {
  const QImage pixels = picture.convertToFormat(kFormat);
  const Header header{uint32_t(pixels.width()), uint32_t(pixels.height())};
  QByteArray baked(reinterpret_cast<const char*>(&header), sizeof header);
  for (int y = 0; y < pixels.height(); ++y) {
    baked.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), pixels.width() * 4);
  }
  return baked;
}

QImage unbake(const QByteArray& baked, QSize size) {
  Header header{};
  if (baked.size() < qsizetype(sizeof header)) return {};
  std::memcpy(&header, baked.constData(), sizeof header);
  if (QSize(int(header.width), int(header.height)) != size ||
      baked.size() != qsizetype(sizeof header) + qsizetype(size.width()) * size.height() * 4) {
    return {};
  }
  const auto* pixels = reinterpret_cast<const uchar*>(baked.constData() + sizeof header);
  return QImage(pixels, size.width(), size.height(), size.width() * 4, kFormat).copy();
}

}  // namespace tv::pictures
