#include "pictures/svg_render.h"

#include <QPainter>
#include <QSvgRenderer>

namespace tv::pictures {

QImage renderSvg(const QString& path, QSize size, qreal ratio) {
  QSvgRenderer renderer(path);
  if (!renderer.isValid()) return {};
  QImage picture(size * ratio, QImage::Format_ARGB32_Premultiplied);
  picture.setDevicePixelRatio(ratio);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  return picture;
}

QSize designedSize(const QString& path) {
  const QSvgRenderer renderer(path);
  return renderer.isValid() ? renderer.defaultSize() : QSize();
}

}  // namespace tv::pictures
