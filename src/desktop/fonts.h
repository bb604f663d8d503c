// The game's fonts: its tables name "ＭＳ 明朝", "ＭＳ ゴシック" and "ＭＳ Ｐゴシック", which the
// IPA fonts Debian installs draw. They are asked for by their own family names, so that
// fontconfig finds them at once instead of falling back through the names it does not know.
#pragma once

#include <QFont>
#include <utility>
#include <vector>

#include "ui/control.h"

namespace tv::desktop {

// The font that draws a font of the game's tables; a family the game does not map is asked for
// as it is named.
QFont gameFont(const Font& font);

// The fonts of one window, each made once and shared by every control that has it: controls
// that share one font share the glyph engines it has loaded, where each copy would look them up
// again. Each is complete in itself, so that a control takes it as it is.
class SharedFonts {
 public:
  const QFont& of(const Font& font);

 private:
  std::vector<std::pair<Font, QFont>> fonts_;
};

// Makes the proportional gothic at 9 points, the tables' default font, the application font.
// Call once after the QApplication exists.
void installGameFonts();

}  // namespace tv::desktop
