#include "desktop/hero_name.h"

namespace tv::desktop {

QString withNameCut(const QString& caption, const QString& heroName) {
  if (heroName.size() <= kNameLength) return caption;
  return QString(caption).replace(heroName, heroName.left(kNameLength - 1) + "…");
}

}  // namespace tv::desktop
