#include "desktop/control_label.h"

#include <QAccessible>
#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace tv::desktop {

namespace {

// Only a drag started by a control of this program is taken. Qt names the source only of a
// drag started in this program; one from another program has none, whatever its payload says.
bool takes(const QDropEvent& event) {
  return dynamic_cast<const ControlLabel*>(event.source()) &&
         event.mimeData()->hasFormat(ControlLabel::mimeType());
}

}  // namespace

ControlLabel::ControlLabel(QWidget* parent, Hooks hooks)
    : QLabel(parent), hooks_(std::move(hooks)) {}

void ControlLabel::showText(const QString& text) {
  const Qt::FocusPolicy policy = focusPolicy();
  setFocusPolicy(Qt::NoFocus);
  setText(text);
  setFocusPolicy(policy);
}

bool ControlLabel::event(QEvent* event) {
  if (event->type() == QEvent::Polish) return QFrame::event(event);
  return QLabel::event(event);
}

void ControlLabel::focusInEvent(QFocusEvent* event) {
  QFrame::focusInEvent(event);
}

void ControlLabel::focusOutEvent(QFocusEvent* event) {
  QFrame::focusOutEvent(event);
}

void ControlLabel::paintEvent(QPaintEvent* event) {
  // A disabled text takes the style's disabled look, and a picture its own drawing.
  if (!isEnabled() || !pixmap().isNull()) {
    QLabel::paintEvent(event);
    return;
  }
  const QString& shown = text();
  if (shown.isEmpty()) return;
  const bool rightToLeft = shown.isRightToLeft();
  int flags = alignment() | Qt::TextExpandTabs;
  if (wordWrap()) flags |= Qt::TextWordWrap;
  flags = QStyle::visualAlignment(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight,
                                  Qt::Alignment(flags));
  flags |= rightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;
  // The painter starts with the label's text colour as its pen.
  QPainter painter(this);
  painter.drawText(contentsRect(), flags, shown);
}

const char* ControlLabel::mimeType() {
  return "application/x-talveron-control";
}

void ControlLabel::setWholeText(SharedText whole) {
  if (whole == whole_) return;
  whole_ = std::move(whole);
  if (accessibleName().isEmpty()) {
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
  }
}

QString ControlLabel::spokenText() const {
  return whole_.empty() ? text() : QString::fromStdString(whole_.str());
}

void ControlLabel::press() {
  // Later, from the event loop: a screen reader's call returns at once, even when the press
  // opens a message box.
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (hooks_.pressed) hooks_.pressed();
      },
      Qt::QueuedConnection);
}

void ControlLabel::setHeld(bool held) {
  if (held == held_) return;
  held_ = held;
  QAccessible::State checked;
  checked.checked = true;
  QAccessibleStateChangeEvent event(this, checked);
  QAccessible::updateAccessibility(&event);
}

void ControlLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  pressed_ = true;
  pressedAt_ = event->position().toPoint();
}

void ControlLabel::mouseMoveEvent(QMouseEvent* event) {
  if (!pressed_ || !draggable_ || !(event->buttons() & Qt::LeftButton)) return;
  if ((event->position().toPoint() - pressedAt_).manhattanLength() <
      QApplication::startDragDistance()) {
    return;
  }
  pressed_ = false;
  auto* drag = new QDrag(this);
  auto* data = new QMimeData;
  data->setData(mimeType(), hooks_.dragPayload);
  drag->setMimeData(data);
  drag->setPixmap(pixmap());
  drag->setHotSpot(pressedAt_);
  drag->exec(Qt::CopyAction);
}

void ControlLabel::mouseReleaseEvent(QMouseEvent* event) {
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click && hooks_.clicked) hooks_.clicked();
}

void ControlLabel::dragEnterEvent(QDragEnterEvent* event) {
  if (takes(*event)) event->acceptProposedAction();
}

void ControlLabel::dropEvent(QDropEvent* event) {
  if (!takes(*event) || !hooks_.dropped) return;
  event->acceptProposedAction();
  hooks_.dropped(QString::fromUtf8(event->mimeData()->data(mimeType())));
}

}  // namespace tv::desktop
