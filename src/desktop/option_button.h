// An option of a question: a radio button that keeps its caption to itself and draws it. A
// caption given to the button's own text makes the toolkit build the option's accessible
// interface there and then, at about a third of the option's cost; a screen reader reads this
// one's caption through the interface the game makes when the reader first asks.
#pragma once

#include <QRadioButton>
#include <QStyleOptionButton>

namespace tv::desktop {

class OptionButton : public QRadioButton {
 public:
  explicit OptionButton(QWidget* parent) : QRadioButton(parent) {}

  // `caption` is drawn as it stands: an "&" is a character, not a mnemonic marker.
  void setCaption(const QString& caption);
  const QString& caption() const { return caption_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  // The caption takes clicks too, as the radio button's own text does.
  bool hitButton(const QPoint& pos) const override;

 private:
  // The button as the style draws it, with its caption.
  QStyleOptionButton drawn() const;

  QString caption_;
};

}  // namespace tv::desktop
