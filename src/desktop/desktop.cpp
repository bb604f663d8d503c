#include "desktop/desktop.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "desktop/editable_list.h"
#include "desktop/key_codes.h"
#include "desktop/screen_window.h"
#include "desktop/window_place.h"
#include "ui/play_rules.h"

namespace tv::desktop {

namespace {

// Text boxes and lists type what reaches them: Space repeats there.
bool typesInto(const QObject* receiver) {
  return qobject_cast<const QLineEdit*>(receiver) || dynamic_cast<const EditableList*>(receiver);
}

KeyPress pressOf(const QKeyEvent& key) {
  // Shift+Tab arrives as a key of its own, whether or not the Shift is among the modifiers.
  const int shift = key.key() == Qt::Key_Backtab ? kShiftHeld : 0;
  return {keyCodeFor(key.key()), shiftStateFor(key.modifiers()) | shift, key.isAutoRepeat()};
}

}  // namespace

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

bool Desktop::eventFilter(QObject* watched, QEvent* event) {
  if (clickGuard_.drops(watched, event)) return true;
  const QEvent::Type type = event->type();
  const bool keyPress = type == QEvent::KeyPress;
  // Message boxes included.
  if (keyPress && ignoresRepeat(pressOf(*static_cast<QKeyEvent*>(event)), typesInto(watched))) {
    return true;
  }
  if (!watched->isWidgetType() || (!keyPress && type != QEvent::KeyRelease &&
                                   type != QEvent::MouseButtonPress && type != QEvent::FocusIn)) {
    return false;
  }
  auto* widget = static_cast<QWidget*>(watched);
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
      return keyFor(*window, *static_cast<QKeyEvent*>(event));
  }
}

bool Desktop::keyFor(ScreenWindow& window, const QKeyEvent& key) {
  // A key the session leaves to the focused widget goes on to each widget that holds it while
  // they ignore it: the session, asked again, leaves it again.
  const ScreenId id = window.screenId();
  if (key.type() == QEvent::KeyRelease) {
    if (!session_.keyUp(id, keyCodeFor(key.key()))) return false;
    sync();
    return true;
  }
  keyboardInUse_ = true;
  window.noteKeyboardInUse(true);
  if (!session_.keyDown(id, pressOf(key))) return false;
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
    pending_[change.screen] = std::move(change);
  }
}

void Desktop::refresh() {
  const bool nested = std::exchange(applying_, true);
  takeUpdate();
  // A screen closed earlier in this event may still have its window: leave that one alone.
  for (const auto& screen : app_.screens()) {
    const auto window = windows_.find(screen->id());
    const auto waiting = pending_.find(screen->id());
    if (window == windows_.end() || waiting == pending_.end()) continue;
    window->second->refresh(*screen, waiting->second);
    pending_.erase(waiting);
  }
  applying_ = nested;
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
  app_.settleSave();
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
    ScreenWindow& window = *windows_.at(screen->id());
    // Every window but one built just now has what it is to do waiting, a window built in the
    // middle of the event too.
    if (const auto waiting = pending_.find(screen->id()); waiting != pending_.end()) {
      window.refresh(*screen, waiting->second);
      pending_.erase(waiting);
    }
    if (std::find(unshown_.begin(), unshown_.end(), screen->id()) != unshown_.end()) {
      place(window, left);
      window.show();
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
