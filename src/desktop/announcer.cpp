#include "desktop/announcer.h"

#include <QAccessible>

namespace tv::desktop {

Announcer::Announcer(QWidget* window) : QWidget(window) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(0, 0, 0, 0);
}

void Announcer::say(const QStringList& lines) {
  if (lines.isEmpty()) return;
  news_ = lines.join('\n');
  ++told_;
  // Read by its own accessible interface: no name change goes out before the news shows.
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

}  // namespace tv::desktop
