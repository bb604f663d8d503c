// Where a new window goes, so that the game stays in one place on the desktop. A window's place
// is its frame, decorations included; `room` is the part of the screen windows may use. A new
// window has no frame before the window manager takes it, after it is shown: it is placed by its
// own area, `decoration` (the margins of the frame the previous window was given) inside where
// its frame is to stand. Each function returns that area's top left corner.
#pragma once

#include <QMargins>
#include <QRect>

namespace tv::desktop {

// A window of `size` that takes the place of the previous one: its frame centred on where that
// one stood (a half pixel goes to the even side, so that windows going back and forth do not
// creep), moved the least needed to lie wholly inside `room` (or at its top left where it is
// larger).
QPoint centredOn(const QRect& previous, QSize size, const QMargins& decoration, const QRect& room);

// A window of `size` that opens beside another one (the version window beside the title): its
// frame on the right, top edges level, or on the left where there is no room on the right;
// inside `room`.
QPoint besideOf(const QRect& other, QSize size, const QMargins& decoration, const QRect& room);

}  // namespace tv::desktop
