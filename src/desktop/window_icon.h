// The program's window icon: the game's own picture, set before the first window opens. The icon
// theme is never looked up at start-up (that reads the theme's whole index); the desktop entry
// names the installed icon for the desktop's menus and task lists.
#pragma once

#include "desktop/picture_cache.h"

namespace tv::desktop {

void setWindowIcon(PictureCache& pictures);

}  // namespace tv::desktop
