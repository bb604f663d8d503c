// A label or picture control: shows text or a picture, reports clicks, drags and drops. One that
// does something (a click, a drag or a drop) is a button for a screen reader, which can press it
// as the keyboard's Space does.
#pragma once

#include <QLabel>
#include <QPoint>
#include <functional>
#include <string>

#include "state/shared_text.h"

namespace tv::desktop {

class ControlLabel : public QLabel {
 public:
  struct Hooks {
    std::function<void()> clicked;
    std::function<void(const QString& source)> dropped;
    // Space, Enter or a screen reader's press: what the keyboard does with the control.
    std::function<void()> pressed;
    // The drag's payload: identifies the screen and this control.
    QByteArray dragPayload;
  };

  ControlLabel(QWidget* parent, Hooks hooks);
  void setDraggable(bool draggable) { draggable_ = draggable; }
  bool draggable() const { return draggable_; }
  // The screen has a handler for its clicks.
  void setClickable(bool clickable) { clickable_ = clickable; }
  // A click, a drag or a drop does something.
  bool acts() const { return clickable_ || draggable_ || acceptDrops(); }
  void press();
  // An icon picked up from the keyboard: a screen reader hears it as checked.
  void setHeld(bool held);
  bool held() const { return held_; }
  // The text a screen reader hears when it asks for the label's name and the label has none of
  // its own: the whole text where the label draws it cut (a long name), else the text drawn. The
  // whole text, shared with the control's caption, is made Qt text only when a reader asks.
  void setWholeText(SharedText whole);
  QString spokenText() const;
  bool drawsCut() const { return !whole_.empty(); }

  static const char* mimeType();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  Hooks hooks_;
  QPoint pressedAt_;
  bool pressed_ = false;
  bool draggable_ = false;
  bool clickable_ = false;
  bool held_ = false;
  SharedText whole_;  // empty while the label draws its whole text
};

}  // namespace tv::desktop
