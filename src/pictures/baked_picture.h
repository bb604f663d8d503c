// A picture baked at build time: its width and height, then its pixels as they lie in memory
// (premultiplied ARGB, 32 bits each, in the byte order of the machine that built the program).
// Reading one costs a copy, not a decoding.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace tv::pictures {

QByteArray bake(const QImage& picture);
// The baked picture if `baked` holds one of exactly `size`, else a null image.
QImage unbake(const QByteArray& baked, QSize size);

}  // namespace tv::pictures
