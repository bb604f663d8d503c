// The window's part in playing from the keyboard: the Tab order, Space and Enter on the focused
// control, icons held and dropped in battle, and the keys a window keeps from a screen that
// previews them.
#include <QKeyEvent>
#include <utility>

#include "desktop/control_label.h"
#include "desktop/desktop.h"
#include "desktop/focus_mark.h"
#include "desktop/screen_window.h"
#include "desktop/tab_order.h"

namespace tv::desktop {

namespace {

bool isActivationKey(int key) {
  return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Text boxes and lists keep Space and Enter for typing.
bool typesText(const Control& c) {
  return c.kind == ControlKind::TextBox || c.kind == ControlKind::ComboBox;
}

}  // namespace

void ScreenWindow::orderTabStops() {
  tabStopsMoved_ = false;
  tabStops_.clear();
  std::vector<QRect> places;
  std::vector<size_t> focusable;
  for (size_t i = 0; i < items_.size(); ++i) {
    if (!items_[i].widget || items_[i].widget->focusPolicy() == Qt::NoFocus) continue;
    focusable.push_back(i);
    // The options of a frame are read where the frame stands, in the order of the table.
    const QWidget* outermost = items_[i].widget;
    while (outermost->parentWidget() != this) outermost = outermost->parentWidget();
    places.push_back(outermost->geometry());
  }
  QWidget* previous = nullptr;
  for (size_t index : tabOrder(places)) {
    tabStops_.push_back(focusable[index]);
    QWidget* next = items_[focusable[index]].widget;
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

ScreenWindow::PreviewedKey ScreenWindow::previewKey(const QKeyEvent& press) {
  const int key = press.key();
  const bool shiftWaiting = std::exchange(shiftKept_, false);
  if (key == Qt::Key_Shift && focusedItem()) {
    shiftKept_ = true;
    return {};
  }
  // The Shift of Shift+Tab goes nowhere.
  if (key == Qt::Key_Tab || key == Qt::Key_Backtab) return {};
  return {.toScreen = !(isActivationKey(key) && focusedItem()), .keptShiftFirst = shiftWaiting};
}

bool ScreenWindow::releasesLoneShift(const QKeyEvent& release) {
  const bool lone = release.key() == Qt::Key_Shift && shiftKept_;
  if (lone) shiftKept_ = false;
  return lone;
}

void ScreenWindow::activate(const Item& item) {
  const Control& control = item.shown;
  if (control.draggable) {
    hold(held_ == control.name ? std::string() : control.name);
  } else if (control.dropTarget && !held_.empty()) {
    dropHeld(control.name);
  } else {
    desktop_.click(screenId_, control.name);
  }
}

void ScreenWindow::hold(const std::string& control) {
  held_ = control;
  QWidget* icon = nullptr;
  for (const Item& item : items_) {
    const bool held = item.shown.name == held_;
    if (held) icon = item.widget;
    if (item.shown.draggable) static_cast<ControlLabel*>(item.widget)->setHeld(held);
  }
  mark_->setHeld(icon);
}

const ScreenWindow::Item* ScreenWindow::focusTarget(const Screen& screen) const {
  // A control that is shown has its widget, once the window is up to date with the screen.
  if (const std::optional<size_t> named = namedFocusTarget(screen);
      named && items_[*named].widget) {
    return &items_[*named];
  }
  // A screen that names none: the first control in reading order.
  const auto& controls = screen.controls();
  for (size_t i : tabStops_) {
    if (screen.isShown(controls[i]) && screen.isActive(controls[i])) return &items_[i];
  }
  return nullptr;
}

void ScreenWindow::moveFocusTo(const Item* item) {
  if (item) {
    item->widget->setFocus(Qt::OtherFocusReason);
  } else {
    setFocus(Qt::OtherFocusReason);
  }
}

void ScreenWindow::dropHeld(const std::string& target) {
  const std::string source = held_;
  hold({});
  desktop_.drop(screenId_, target, source);
}

const ScreenWindow::Item* ScreenWindow::dropArea(int n) const {
  for (size_t index : tabStops_) {
    const Item& item = items_[index];
    if (item.shown.dropTarget && item.widget->isVisibleTo(this) && --n == 0) return &item;
  }
  return nullptr;
}

void ScreenWindow::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (const Item* focused = focusedItem();
      focused && isActivationKey(key) && !typesText(focused->shown)) {
    activate(*focused);
    return;
  }
  if (!held_.empty()) {
    if (key == Qt::Key_Escape) {
      hold({});
      return;
    }
    if (const Item* area =
            key >= Qt::Key_1 && key <= Qt::Key_9 ? dropArea(key - Qt::Key_0) : nullptr) {
      dropHeld(area->shown.name);
      return;
    }
  }
  const Screen* screen = desktop_.app().find(screenId_);
  const Control* button = screen ? buttonForKey(*screen, key) : nullptr;
  if (!button) {
    QWidget::keyPressEvent(event);
    return;
  }
  desktop_.click(screenId_, button->name);
}

const Control* ScreenWindow::buttonForKey(const Screen& screen, int key) const {
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  if (!enter && key != Qt::Key_Escape) return nullptr;
  for (const Control& control : screen.controls()) {
    if (control.kind == ControlKind::Button && (enter ? control.enterKey : control.escapeKey) &&
        screen.isShown(control) && screen.isActive(control)) {
      return &control;
    }
  }
  return nullptr;
}

}  // namespace tv::desktop
