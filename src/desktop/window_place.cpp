#include "desktop/window_place.h"

#include <algorithm>

namespace tv::desktop {

namespace {

// Half of `twice`, a half rounded to the even neighbour.
int halfToEven(int twice) {
  const int floor = twice >> 1;
  return (twice & 1) ? floor + (floor & 1) : floor;
}

// Where the area of a window goes whose frame, of `frame` size, is to stand at `topLeft`: moved
// inside `room`, its top left corner first.
QPoint placed(QPoint topLeft, QSize frame, const QMargins& decoration, const QRect& room) {
  const int x = std::max(room.left(), std::min(topLeft.x(), room.right() + 1 - frame.width()));
  const int y = std::max(room.top(), std::min(topLeft.y(), room.bottom() + 1 - frame.height()));
  return {x + decoration.left(), y + decoration.top()};
}

}  // namespace

QPoint centredOn(const QRect& previous, QSize size, const QMargins& decoration, const QRect& room) {
  const QSize frame = size.grownBy(decoration);
  // Twice the centre, to keep the half pixel of an odd size.
  const int x2 = 2 * previous.left() + previous.width() - frame.width();
  const int y2 = 2 * previous.top() + previous.height() - frame.height();
  return placed({halfToEven(x2), halfToEven(y2)}, frame, decoration, room);
}

QPoint besideOf(const QRect& other, QSize size, const QMargins& decoration, const QRect& room) {
  constexpr int kGap = 8;
  const QSize frame = size.grownBy(decoration);
  int left = other.right() + 1 + kGap;
  if (left + frame.width() > room.right() + 1) left = other.left() - kGap - frame.width();
  return placed({left, other.top()}, frame, decoration, room);
}

}  // namespace tv::desktop
