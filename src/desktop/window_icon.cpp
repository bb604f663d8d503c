#include "desktop/window_icon.h"

#include <QApplication>
#include <QIcon>

namespace tv::desktop {

void setWindowIcon(PictureCache& pictures) {
  // The size baked into the program: copied, not drawn.
  QApplication::setWindowIcon(QIcon(pictures.pixmap("window_icon", {64, 64}, 1)));
}

}  // namespace tv::desktop
