#include "desktop/focus_mark.h"

#include <QApplication>
#include <QPainter>

namespace tv::desktop {

namespace {

constexpr int kMargin = 3;  // the mark lies just outside the control
const QColor kGold(0xE8, 0xC0, 0x40);
const QColor kShade(0x20, 0x18, 0x08);

// A gold line between two dark ones: it stands out on the night sky and on parchment alike.
void drawOutline(QPainter& painter, const QRect& rect) {
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(kShade, 1));
  painter.drawRect(rect.adjusted(0, 0, -1, -1));
  painter.drawRect(rect.adjusted(3, 3, -4, -4));
  painter.setPen(QPen(kGold, 2));
  painter.drawRect(rect.adjusted(1, 1, -2, -2));
}

}  // namespace

FocusMark::FocusMark(QWidget* window) : QWidget(window) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(window->rect());
  QObject::connect(qApp, &QApplication::focusChanged, this, [this] { follow(); });
  raise();
  show();
}

void FocusMark::setKeyboardInUse(bool inUse) {
  if (inUse == keyboardInUse_) return;
  keyboardInUse_ = inUse;
  follow();
}

void FocusMark::setHeld(QWidget* held) {
  held_ = held;
  follow();
}

QWidget* FocusMark::focused() const {
  QWidget* widget = QApplication::focusWidget();
  if (!widget || widget == parentWidget() || widget->window() != window()) return nullptr;
  return widget;
}

QRect FocusMark::around(const QWidget* widget) const {
  if (!widget || !widget->isVisibleTo(parentWidget())) return {};
  const QRect inWindow(widget->mapTo(parentWidget(), QPoint(0, 0)), widget->size());
  return inWindow.adjusted(-kMargin, -kMargin, kMargin, kMargin);
}

void FocusMark::follow() {
  const QRect focusRect = keyboardInUse_ ? around(focused()) : QRect();
  const QRect heldRect = around(held_);
  if (focusRect == focusRect_ && heldRect == heldRect_) return;
  // Only what the marks covered and cover now is drawn again.
  update(focusRect_);
  update(heldRect_);
  focusRect_ = focusRect;
  heldRect_ = heldRect;
  update(focusRect_);
  update(heldRect_);
}

void FocusMark::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!heldRect_.isEmpty()) {
    // A held icon is veiled in gold, framed like the focus.
    painter.fillRect(heldRect_.adjusted(kMargin, kMargin, -kMargin, -kMargin),
                     QColor(kGold.red(), kGold.green(), kGold.blue(), 110));
    drawOutline(painter, heldRect_);
  }
  if (!focusRect_.isEmpty()) drawOutline(painter, focusRect_);
}

}  // namespace tv::desktop
