#include "desktop/frame_box.h"

#include <QAccessible>
#include <QStyleOptionGroupBox>

namespace tv::desktop {

void FrameBox::setCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  update();
  // A screen reader names it by its caption.
  QAccessibleEvent renamed(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&renamed);
}

void FrameBox::initStyleOption(QStyleOptionGroupBox* option) const {
  QGroupBox::initStyleOption(option);
  option->text = QString(caption_).replace("&", "&&");
  // The group box draws a title only when it has one of its own.
  if (!caption_.isEmpty()) option->subControls |= QStyle::SC_GroupBoxLabel;
}

}  // namespace tv::desktop
