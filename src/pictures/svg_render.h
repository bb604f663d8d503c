// Renders a picture from its SVG drawing; the one way the game and its build tools draw one.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace tv::pictures {

// The drawing at `path` rendered to `size` logical pixels at the given device pixel ratio, on a
// transparent ground; a null image if there is no valid drawing.
QImage renderSvg(const QString& path, QSize size, qreal ratio = 1);

// The size the drawing at `path` was drawn for; empty if there is no valid drawing.
QSize designedSize(const QString& path);

}  // namespace tv::pictures
