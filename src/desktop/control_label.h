// A label or picture control: shows text or a picture, reports clicks, drags and drops.
#pragma once

#include <QLabel>
#include <QPoint>
#include <functional>

namespace tv::desktop {

class ControlLabel : public QLabel {
 public:
  struct Hooks {
    std::function<void()> clicked;
    std::function<void(const QString& source)> dropped;
    // The drag's payload: identifies the screen and this control.
    QByteArray dragPayload;
  };

  ControlLabel(QWidget* parent, Hooks hooks);
  void setDraggable(bool draggable) { draggable_ = draggable; }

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
};

}  // namespace tv::desktop
