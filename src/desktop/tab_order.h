// The order in which Tab visits the controls of a window: row by row from the top, and from left
// to right within a row.
#pragma once

#include <QRect>
#include <vector>

namespace tv::desktop {

// Indices into `places` (each control's rectangle in the window), in visiting order. A control
// joins the row above it when its top lies within the upper half of that row's first control;
// controls at one place keep their order.
std::vector<size_t> tabOrder(const std::vector<QRect>& places);

}  // namespace tv::desktop
