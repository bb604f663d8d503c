#include "desktop/frame_box.h"

#include <QStyleOptionGroupBox>

namespace tv::desktop {

void FrameBox::setCaption(const QString& caption) {
  caption_ = caption;
  update();
}

void FrameBox::initStyleOption(QStyleOptionGroupBox* option) const {
  QGroupBox::initStyleOption(option);
  option->text = QString(caption_).replace("&", "&&");
  // The group box draws a title only when it has one of its own.
  if (!caption_.isEmpty()) option->subControls |= QStyle::SC_GroupBoxLabel;
}

}  // namespace tv::desktop
