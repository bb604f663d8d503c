#include "desktop/window_place.h"

#include <algorithm>

namespace tv::desktop {

namespace {

// Moves a frame at `topLeft` inside `room`, its top left corner first.
QPoint keptInside(QPoint topLeft, QSize frame, const QRect& room) {
  const int x = std::max(room.left(), std::min(topLeft.x(), room.right() + 1 - frame.width()));
  const int y = std::max(room.top(), std::min(topLeft.y(), room.bottom() + 1 - frame.height()));
  return {x, y};
}

}  // namespace

QPoint centredOn(const QRect& previous, QSize frame, const QRect& room) {
  // Twice the centre, to keep the half pixel of an odd size.
  const int x2 = 2 * previous.left() + previous.width() - frame.width();
  const int y2 = 2 * previous.top() + previous.height() - frame.height();
  return keptInside({x2 / 2, y2 / 2}, frame, room);
}

QPoint besideOf(const QRect& other, QSize frame, const QRect& room) {
  constexpr int kGap = 8;
  int left = other.right() + 1 + kGap;
  if (left + frame.width() > room.right() + 1) left = other.left() - kGap - frame.width();
  return keptInside({left, other.top()}, frame, room);
}

}  // namespace tv::desktop
