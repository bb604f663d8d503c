// The open screens and their control tables as JSON, for the page to draw.
#pragma once

#include <string>

#include "ui/app.h"

namespace tv::web {

// {"ended":bool,"nameLength":N,"screens":[{"id","name","caption","width","height","back","keyPreview",
// "heroName","controls":[...]}]}, the screens from back to front, sizes in pixels, colours as
// "#rrggbb" or null.
std::string screensJson(const App& app);

}  // namespace tv::web
