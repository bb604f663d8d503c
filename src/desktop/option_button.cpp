#include "desktop/option_button.h"

#include <QPainter>

namespace tv::desktop {

void OptionButton::setCaption(const QString& caption) {
  caption_ = caption;
  update();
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
