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
  // Shows `text` as plain text, drawn as a label that takes no focus draws it: QLabel would give a
  // label that takes the focus a whole text document for it, which costs more than the rest of
  // the label and draws the same line.
  void showText(const QString& text);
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
  // Without QLabel's text document: its polish and focus handling would build one.
  bool event(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  // A text is drawn straight in the label's colour, where QLabel would first set up a style
  // option and a frame that a control label never has.
  void paintEvent(QPaintEvent* event) override;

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
