#include "desktop/desktop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "desktop/editable_list.h"
#include "desktop/key_codes.h"
#include "desktop/message_boxes.h"
#include "desktop/screen_window.h"
#include "desktop/window_place.h"
#include "ui/play_rules.h"

namespace tv::desktop {

namespace {

// Text boxes and lists type what reaches them: Space repeats there.
bool typesInto(const QObject* receiver) {
  return qobject_cast<const QLineEdit*>(receiver) || dynamic_cast<const EditableList*>(receiver);
}

// Adds what a window is still to do since it last took an update.
void addTo(WindowUpdate& waiting, WindowUpdate&& change) {
  waiting.news.insert(waiting.news.end(), std::make_move_iterator(change.news.begin()),
                      std::make_move_iterator(change.news.end()));
  if (change.focusMoved) {
    waiting.focusMoved = true;
    waiting.focusByTab = change.focusByTab;
  }
  waiting.focus = change.focus;
  waiting.heldChanged = waiting.heldChanged || change.heldChanged;
}

}  // namespace

KeyPress Desktop::pressOf(const QKeyEvent& key) {
  // Shift+Tab arrives as a key of its own, whether or not the Shift is among the modifiers.
  const int shift = key.key() == Qt::Key_Backtab ? kShiftHeld : 0;
  return {keyCodeFor(key.key()), shiftStateFor(key.modifiers()) | shift, keyRepeats_.repeats(key)};
}

Desktop::Desktop(App& app) : app_(app) {
  qApp->installEventFilter(this);
}

Desktop::~Desktop() {
  qApp->removeEventFilter(this);
}

void Desktop::start() {
  app_.start();
  sync();
}

ScreenWindow* Desktop::windowOf(const std::string& screenName) const {
  const Screen* screen = app_.find(screenName);
  const auto it = screen ? windows_.find(screen->id()) : windows_.end();
  return it == windows_.end() ? nullptr : it->second.get();
}

void Desktop::click(ScreenId screen, const std::string& control) {
  session_.click(screen, control);
  sync();
}

void Desktop::drop(ScreenId screen, const std::string& target, const std::string& source) {
  session_.drop(screen, target, source);
  sync();
}

void Desktop::setText(ScreenId screen, const std::string& control, const std::string& text) {
  session_.setText(screen, control, text);
  sync();
}

void Desktop::closeBox(ScreenId screen) {
  session_.closeBox(screen);
  sync();
}

void Desktop::activate(ScreenId screen, const std::string& control) {
  session_.activate(screen, control);
  sync();
}

void Desktop::answerBox(int box, bool yes) {
  session_.answerBox(box, yes);
  sync();
}

bool Desktop::eventFilter(QObject* watched, QEvent* event) {
  if (clickGuard_.drops(watched, event)) return true;
  const QEvent::Type type = event->type();
  const bool key = type == QEvent::KeyPress || type == QEvent::KeyRelease;
  if (!watched->isWidgetType() ||
      (!key && type != QEvent::MouseButtonPress && type != QEvent::FocusIn)) {
    return false;
  }
  auto* widget = static_cast<QWidget*>(watched);
  if (box_ && widget->window() == box_.get()) {
    if (type == QEvent::FocusIn && !applying_) {
      session_.boxFocusMovedTo(widget != box_->button(QMessageBox::No));
    }
    return key && keyFor(kBoxWindow, *static_cast<QKeyEvent*>(event));
  }
  auto* window = dynamic_cast<ScreenWindow*>(widget->window());
  if (!window) return false;
  switch (type) {
    case QEvent::FocusIn:
      if (!applying_) session_.focusMovedTo(window->screenId(), window->controlHolding(widget));
      return false;
    case QEvent::MouseButtonPress:
      keyboardInUse_ = false;
      window->noteKeyboardInUse(false);
      return false;
    default:
      break;
  }
  if (type == QEvent::KeyPress) {
    keyboardInUse_ = true;
    window->noteKeyboardInUse(true);
  }
  return keyFor(window->screenId(), *static_cast<QKeyEvent*>(event));
}

bool Desktop::keyFor(ScreenId id, const QKeyEvent& key) {
  // A key the session leaves to the focused widget goes on to each widget that holds it while
  // they ignore it: the session, asked again, leaves it again.
  if (key.type() == QEvent::KeyRelease) {
    keyRepeats_.repeats(key);
    if (!session_.keyUp(id, keyCodeFor(key.key()))) return false;
  } else {
    const KeyPress press = pressOf(key);
    // Text boxes and lists type what reaches them: Space repeats there.
    if (ignoresRepeat(press, typesInto(QApplication::focusWidget()))) return true;
    if (!session_.keyDown(id, press)) return false;
  }
  sync();
  return true;
}

void Desktop::takeUpdate() {
  Update update = session_.update();
  for (WindowUpdate& change : update.windows) {
    const Screen* screen = app_.find(change.screen);
    auto& window = windows_[change.screen];
    if (!window) {
      window = std::make_unique<ScreenWindow>(*this, *screen, change);
      window->noteKeyboardInUse(keyboardInUse_);
      // Styled and given its native window now, so that little is left for showing it.
      window->ensurePolished();
      window->winId();
      unshown_.push_back(change.screen);
      continue;
    }
    if (const auto waiting = pending_.find(change.screen); waiting != pending_.end()) {
      addTo(waiting->second, std::move(change));
    } else {
      pending_.emplace(change.screen, std::move(change));
    }
  }
  if (!update.box) {
    boxPending_.reset();
  } else if (boxPending_ && boxPending_->box.id == update.box->box.id) {
    boxPending_->focusMoved = boxPending_->focusMoved || update.box->focusMoved;
    boxPending_->focusOnYes = update.box->focusOnYes;
  } else {
    boxPending_ = std::move(update.box);
  }
}

void Desktop::refreshWindows() {
  // A screen closed earlier in this event may still have its window: leave that one alone.
  for (const auto& screen : app_.screens()) {
    const auto window = windows_.find(screen->id());
    const auto waiting = pending_.find(screen->id());
    if (window == windows_.end() || waiting == pending_.end()) continue;
    window->second->refresh(*screen, waiting->second);
    pending_.erase(waiting);
  }
}

void Desktop::drawBox(const BoxUpdate& update) {
  if (!box_ || boxShown_ != update.box.id) {
    dropBox();
    box_ = makeBox(update.box.text, update.box.yesNo, QApplication::activeWindow());
    boxShown_ = update.box.id;
    box_->setWindowModality(Qt::ApplicationModal);
    // A button, or the window's close box (いいえ, or OK).
    connect(box_.get(), &QDialog::finished, this,
            [this, id = update.box.id, yesNo = update.box.yesNo](int result) {
              answerBox(id, !yesNo || result == QMessageBox::Yes);
            });
    box_->show();
    box_->raise();
    box_->activateWindow();
  }
  if (update.focusMoved) {
    QAbstractButton* button =
        box_->button(update.focusOnYes ? (update.box.yesNo ? QMessageBox::Yes : QMessageBox::Ok)
                                       : QMessageBox::No);
    if (button) button->setFocus(Qt::TabFocusReason);
  }
}

void Desktop::dropBox() {
  if (!box_) return;
  box_->disconnect(this);
  box_->hide();
  // The box may be inside its own event handler: let Qt delete it afterwards.
  box_.release()->deleteLater();
  boxShown_ = 0;
}

const QWidget* Desktop::shownWindowBelow(const ScreenWindow& window) const {
  const QWidget* below = nullptr;
  for (const auto& screen : app_.screens()) {
    const auto it = windows_.find(screen->id());
    if (it == windows_.end() || !it->second) continue;
    if (it->second.get() == &window) return below;
    if (it->second->isVisible()) below = it->second.get();
  }
  return below;
}

Desktop::Place Desktop::placeOf(const QWidget& window) {
  // From the window system's window: the widget keeps the frame it knew when it last moved,
  // which a window placed where the window manager leaves it never does after it is framed.
  const QWindow& shown = *window.windowHandle();
  return {shown.frameGeometry(), shown.frameMargins(), window.screen()};
}

void Desktop::place(ScreenWindow& window, const std::optional<Place>& previous) const {
  // The window's own area: its frame is not known before it shows.
  const auto putAt = [&window](QPoint area) { window.setGeometry({area, window.size()}); };
  if (const QWidget* other = shownWindowBelow(window)) {
    // A window beside another one keeps the player there until it is closed.
    window.setWindowModality(Qt::ApplicationModal);
    const Place beside = placeOf(*other);
    putAt(besideOf(beside.frame, window.size(), beside.decoration,
                   beside.screen->availableGeometry()));
    return;
  }
  if (previous) {
    putAt(centredOn(previous->frame, window.size(), previous->decoration,
                    previous->screen->availableGeometry()));
    return;
  }
  // The first window: in the middle of the screen.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect room = screen->availableGeometry();
    putAt(centredOn(room, window.size(), {}, room));
  }
}

void Desktop::sync() {
  const bool nested = std::exchange(applying_, true);
  // The windows of new screens are built hidden first, while the save of a screen change may
  // still be on its way to disk; they show once it has landed. When it fails, its box shows over
  // the windows as they were and the program ends: no new window has been seen.
  takeUpdate();
  if (!app_.openBox()) {
    app_.settle();
    if (app_.openBox()) takeUpdate();
  }
  refreshWindows();
  if (boxPending_) {
    drawBox(*std::exchange(boxPending_, std::nullopt));
    applying_ = nested;
    return;
  }
  if (!app_.openBox()) dropBox();
  // Where the last window to close stood: the next one takes its place.
  std::optional<Place> left;
  for (auto it = windows_.begin(); it != windows_.end();) {
    if (app_.find(it->first)) {
      ++it;
    } else {
      if (it->second->isVisible()) left = placeOf(*it->second);
      // The window may be inside its own event handler: let Qt delete it afterwards.
      it->second->hide();
      it->second.release()->deleteLater();
      pending_.erase(it->first);
      std::erase(unshown_, it->first);
      it = windows_.erase(it);
    }
  }
  for (const auto& screen : app_.screens()) {
    if (std::find(unshown_.begin(), unshown_.end(), screen->id()) != unshown_.end()) {
      place(*windows_.at(screen->id()), left);
      windows_.at(screen->id())->show();
    }
  }
  unshown_.clear();
  if (Screen* front = app_.front()) {
    ScreenWindow* window = windows_[front->id()].get();
    window->raise();
    window->activateWindow();
  }
  applying_ = nested;
  if (app_.ended()) QApplication::quit();
}

}  // namespace tv::desktop
