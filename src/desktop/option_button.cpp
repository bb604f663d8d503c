#include "desktop/option_button.h"

#include <QAccessible>
#include <QPainter>

namespace tv::desktop {

void OptionButton::setCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  update();
  // A screen reader names it by its caption.
  QAccessibleEvent renamed(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&renamed);
}

QStyleOptionButton OptionButton::drawn() const {
  QStyleOptionButton option;
  initStyleOption(&option);
  option.text = QString(caption_).replace("&", "&&");
  return option;
}

void OptionButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QStyleOptionButton option = drawn();
  style()->drawControl(QStyle::CE_RadioButton, &option, &painter, this);
}

bool OptionButton::hitButton(const QPoint& pos) const {
  const QStyleOptionButton option = drawn();
  return style()->subElementRect(QStyle::SE_RadioButtonClickRect, &option, this).contains(pos);
}

}  // namespace tv::desktop
