// Where a new window goes, so that the game stays in one place on the desktop. Rectangles are
// window frames, decorations included; `room` is the part of the screen windows may use.
#pragma once

#include <QRect>

namespace tv::desktop {

// A window that takes the place of the previous one: centred on where that one stood, moved
// the least needed to lie wholly inside `room` (or at its top left where it is larger).
QPoint centredOn(const QRect& previous, QSize frame, const QRect& room);

// A window that opens beside another one (the version window beside the title): on its right,
// top edges level, or on its left where there is no room on the right; inside `room`.
QPoint besideOf(const QRect& other, QSize frame, const QRect& room);

}  // namespace tv::desktop
