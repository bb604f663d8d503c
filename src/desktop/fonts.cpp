#include "desktop/fonts.h"

#include <QApplication>
#include <string_view>

namespace tv::desktop {

namespace {

QString installedFamily(std::string_view family) {
  if (family == "ＭＳ 明朝") return QStringLiteral("IPAMincho");
  if (family == "ＭＳ ゴシック") return QStringLiteral("IPAGothic");
  if (family == "ＭＳ Ｐゴシック") return QStringLiteral("IPAPGothic");
  return QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size()));
}

}  // namespace

QFont gameFont(const Font& font) {
  QFont result(installedFamily(font.family));
  result.setPointSizeF(font.points);
  result.setBold(font.bold);
  return result;
}

const QFont& SharedFonts::of(const Font& font) {
  for (const auto& [made, shared] : fonts_) {
    if (made == font) return shared;
  }
  QFont shared = gameFont(font);
  shared.setResolveMask(QFont::AllPropertiesResolved);
  return fonts_.emplace_back(font, std::move(shared)).second;
}

void installGameFonts() {
  QApplication::setFont(gameFont(Font{}));
}

}  // namespace tv::desktop
