// A frame around a question's options: a group box that keeps its title to itself and hands it
// to the style wherever the box is drawn or measured. A title given to the group box itself
// makes the toolkit build the frame's accessible interface there and then; a screen reader
// reads this one's title through the interface the game makes when the reader first asks.
#pragma once

#include <QGroupBox>

namespace tv::desktop {

class FrameBox : public QGroupBox {
 public:
  explicit FrameBox(QWidget* parent) : QGroupBox(parent) {}

  // `caption` is drawn as it stands: an "&" is a character, not a mnemonic marker.
  void setCaption(const QString& caption);
  const QString& caption() const { return caption_; }

 protected:
  void initStyleOption(QStyleOptionGroupBox* option) const override;

 private:
  QString caption_;
};

}  // namespace tv::desktop
