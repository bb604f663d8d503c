#include "desktop/fonts.h"

#include <QApplication>
#include <QFont>

namespace tv::desktop {

void installGameFonts() {
  // fontconfig alone would pick a Latin font for these names.
  QFont::insertSubstitutions("ＭＳ 明朝", {"IPAMincho", "IPA明朝"});
  QFont::insertSubstitutions("ＭＳ ゴシック", {"IPAGothic", "IPAゴシック"});
  QFont::insertSubstitutions("ＭＳ Ｐゴシック", {"IPAPGothic", "IPA Pゴシック"});
  QApplication::setFont(QFont("ＭＳ Ｐゴシック", 9));
}

}  // namespace tv::desktop
