// The gold outline around the control that has the keyboard focus, and the mark of an icon held
// from the keyboard in battle. Drawn over the whole window, clear of the mouse.
#pragma once

#include <QPointer>
#include <QWidget>

namespace tv::desktop {

class FocusMark : public QWidget {
 public:
  explicit FocusMark(QWidget* window);

  // The outline shows while the player uses the keyboard (from the window's opening, or the
  // next key press) until the next mouse press, so the windows of a player who uses the mouse
  // look as they always did.
  void setKeyboardInUse(bool inUse);
  // The icon picked up from the keyboard, or null.
  void setHeld(QWidget* held);
  // Places both marks again: after the focus moved or a control moved, showed or hid.
  void follow();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Where a mark around `widget` goes in this overlay, or an empty rectangle.
  QRect around(const QWidget* widget) const;
  QWidget* focused() const;

  bool keyboardInUse_ = false;
  QPointer<QWidget> held_;
  QRect focusRect_;
  QRect heldRect_;
};

}  // namespace tv::desktop
