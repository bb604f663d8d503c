// The window's part in playing from the keyboard: the Tab chain in the session's reading order,
// the focus where the session puts it, and the icon it says is held. What each key does is the
// session's.
#include "desktop/control_label.h"
#include "desktop/focus_mark.h"
#include "desktop/screen_window.h"

#include <QLineEdit>

namespace tv::desktop {

void ScreenWindow::orderTabStops(const Screen& screen) {
  tabStopsMoved_ = false;
  QWidget* previous = nullptr;
  for (size_t index : Session::focusOrder(screen)) {
    QWidget* next = items_[index].widget;
    if (!next) continue;
    if (previous) setTabOrder(previous, next);
    previous = next;
  }
}

void ScreenWindow::noteKeyboardInUse(bool inUse) {
  mark_->setKeyboardInUse(inUse);
}

const ScreenWindow::Item* ScreenWindow::focusedItem() const {
  const QWidget* focused = focusWidget();
  if (!focused || focused == this) return nullptr;
  for (const Item& item : items_) {
    if (item.widget && (item.widget == focused || item.widget->isAncestorOf(focused))) {
      return &item;
    }
  }
  return nullptr;
}

std::string ScreenWindow::controlHolding(const QWidget* widget) const {
  // The innermost control: an option's own widget, not its frame's.
  const Item* holder = nullptr;
  for (const Item& item : items_) {
    if (item.widget && (item.widget == widget || item.widget->isAncestorOf(widget)) &&
        (!holder || holder->widget->isAncestorOf(item.widget))) {
      holder = &item;
    }
  }
  return holder ? holder->shown.name : std::string();
}

void ScreenWindow::moveFocusTo(std::optional<size_t> index, bool byTab) {
  if (index && items_[*index].widget) {
    QWidget* widget = items_[*index].widget;
    widget->setFocus(byTab ? Qt::TabFocusReason : Qt::OtherFocusReason);
    // A window not shown yet hears of its focus only as it is activated, for another reason.
    if (auto* edit = qobject_cast<QLineEdit*>(widget); edit && byTab) edit->selectAll();
  } else {
    setFocus(Qt::OtherFocusReason);
  }
}

void ScreenWindow::showHeld(const std::string& held) {
  QWidget* icon = nullptr;
  for (const Item& item : items_) {
    if (!item.shown.draggable || !item.widget) continue;
    const bool isHeld = item.shown.name == held;
    if (isHeld) icon = item.widget;
    static_cast<ControlLabel*>(item.widget)->setHeld(isHeld);
  }
  mark_->setHeld(icon);
}

}  // namespace tv::desktop
