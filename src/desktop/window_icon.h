// The program's window icon. Looking a name up in the icon theme reads the theme's whole index,
// which would hold up the first window: the windows open with the built-in picture and take the
// installed icon once the first of them has been painted.
#pragma once

#include <QIcon>
#include <QString>

namespace tv::desktop {

// Sets `builtIn` as the window icon now, and the theme's icon called `themeName` (every size
// the theme has; `builtIn` where the theme has none) right after the first paint of any window.
void setWindowIconThemedAfterFirstPaint(const QIcon& builtIn, const QString& themeName);

}  // namespace tv::desktop
