// The order in which Tab visits the controls of a window and a screen reader reads them: row by
// row from the top, and from left to right within a row.
#pragma once

#include <vector>

#include "ui/control.h"

namespace tv {

// Indices into `places` (each control's rectangle in the window, in pixels), in reading order. A
// control joins the row above it when its top lies within the upper half of that row's first
// control; controls at one place keep their order.
std::vector<size_t> readingOrder(const std::vector<Rect>& places);

}  // namespace tv
