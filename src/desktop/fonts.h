// The game's font names mapped to the IPA fonts Debian installs.
#pragma once

namespace tv::desktop {

// Maps "ＭＳ 明朝", "ＭＳ ゴシック" and "ＭＳ Ｐゴシック" to the IPA fonts and makes the
// proportional gothic the application font. Call once after the QApplication exists.
void installGameFonts();

}  // namespace tv::desktop
