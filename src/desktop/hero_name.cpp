#include "desktop/hero_name.h"

namespace tv::desktop {

QString withNameCut(const QString& caption, const QString& heroName) {
  // A caption shorter than the name cannot hold it: no search, which for a long name would cost
  // as much as the name is long.
  if (heroName.size() <= kNameLength || caption.size() < heroName.size()) return caption;
  return QString(caption).replace(heroName, heroName.left(kNameLength - 1) + "…");
}

}  // namespace tv::desktop
