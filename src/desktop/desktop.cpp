#include "desktop/desktop.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <algorithm>
#include <vector>

#include "desktop/editable_list.h"
#include "desktop/key_codes.h"
#include "desktop/screen_window.h"
#include "desktop/window_place.h"

namespace tv::desktop {

namespace {

// A key held down repeats; only its first press may activate a control or answer a box (Enter,
// Space, Escape), so that a key held a little long does not answer the question its first press
// brought up. Space still repeats in a text.
bool repeatsAnAnswer(const QObject* receiver, const QKeyEvent& press) {
  if (!press.isAutoRepeat()) return false;
  switch (press.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
      return true;
    case Qt::Key_Space:
      return !qobject_cast<const QLineEdit*>(receiver) &&
             !dynamic_cast<const EditableList*>(receiver);
    default:
      return false;
  }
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
  app_.click(screen, control);
  sync();
}

void Desktop::drop(ScreenId screen, const std::string& target, const std::string& source) {
  app_.drop(screen, target, source);
  sync();
}

void Desktop::setText(ScreenId screen, const std::string& control, const std::string& text) {
  app_.setText(screen, control, text);
  sync();
}

void Desktop::closeBox(ScreenId screen) {
  app_.closeBox(screen);
  sync();
}

bool Desktop::eventFilter(QObject* watched, QEvent* event) {
  if (clickGuard_.drops(watched, event)) return true;
  const QEvent::Type type = event->type();
  const bool keyPress = type == QEvent::KeyPress;
  // Message boxes included.
  if (keyPress && repeatsAnAnswer(watched, *static_cast<QKeyEvent*>(event))) return true;
  if (!watched->isWidgetType() ||
      (!keyPress && type != QEvent::KeyRelease && type != QEvent::MouseButtonPress)) {
    return false;
  }
  auto* window = dynamic_cast<ScreenWindow*>(static_cast<QWidget*>(watched)->window());
  if (!window) return false;
  if (type == QEvent::MouseButtonPress) {
    keyboardInUse_ = false;
    window->noteKeyboardInUse(false);
    return false;
  }
  if (keyPress) {
    keyboardInUse_ = true;
    window->noteKeyboardInUse(true);
  }
  // The window of a screen that has closed takes no keys at all.
  const Screen* screen = app_.find(window->screenId());
  if (!screen) return keyPress;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() == Qt::Key_F1) {
    if (keyPress) {
      app_.showHelp();
      sync();
    }
    return true;
  }
  if (!screen->keyPreview()) return false;
  // By id: the kept Shift may close the screen before the key that follows it arrives.
  const ScreenId id = screen->id();
  constexpr int kShiftHeld = 1;
  if (!keyPress) {
    if (!window->releasesLoneShift(*key)) return false;
    app_.keyDown(id, keyCodeFor(Qt::Key_Shift), kShiftHeld);
    sync();
    return true;
  }
  const ScreenWindow::PreviewedKey route = window->previewKey(*key);
  if (route.keptShiftFirst) app_.keyDown(id, keyCodeFor(Qt::Key_Shift), kShiftHeld);
  if (route.toScreen) app_.keyDown(id, keyCodeFor(key->key()), shiftStateFor(key->modifiers()));
  if (route.keptShiftFirst || route.toScreen) sync();
  return route.toScreen;
}

void Desktop::refresh() {
  // A screen closed earlier in this event may still have its window: leave that one alone.
  for (const auto& screen : app_.screens()) {
    if (const auto it = windows_.find(screen->id()); it != windows_.end()) {
      it->second->refresh(*screen);
    }
  }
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
  return {window.frameGeometry(), window.frameGeometry().size() - window.size(), window.screen()};
}

void Desktop::place(ScreenWindow& window, const std::optional<Place>& previous) const {
  if (const QWidget* other = shownWindowBelow(window)) {
    // A window beside another one keeps the player there until it is closed.
    window.setWindowModality(Qt::ApplicationModal);
    const Place beside = placeOf(*other);
    window.move(besideOf(beside.frame, window.size() + beside.decoration,
                         beside.screen->availableGeometry()));
    return;
  }
  if (previous) {
    window.move(centredOn(previous->frame, window.size() + previous->decoration,
                          previous->screen->availableGeometry()));
    return;
  }
  // The first window: in the middle of the screen.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect room = screen->availableGeometry();
    window.move(centredOn(room, window.size(), room));
  }
}

void Desktop::sync() {
  // The windows of new screens are built hidden first, while the save of a screen change may
  // still be on its way to disk; they show once it has landed. When it fails, its box shows over
  // the windows as they were and the program ends: no new window has been seen.
  std::vector<ScreenId> opened;
  for (const auto& screen : app_.screens()) {
    auto& window = windows_[screen->id()];
    if (!window) {
      window = std::make_unique<ScreenWindow>(*this, *screen);
      window->noteKeyboardInUse(keyboardInUse_);
      // Styled and given its native window now, so that little is left for showing it.
      window->ensurePolished();
      window->winId();
      opened.push_back(screen->id());
    }
  }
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
      it = windows_.erase(it);
    }
  }
  for (const auto& screen : app_.screens()) {
    ScreenWindow& window = *windows_.at(screen->id());
    if (std::find(opened.begin(), opened.end(), screen->id()) != opened.end()) {
      place(window, left);
      window.show();
    } else {
      window.refresh(*screen);
    }
  }
  if (Screen* front = app_.front()) {
    ScreenWindow* window = windows_[front->id()].get();
    window->raise();
    window->activateWindow();
  }
  if (app_.ended()) QApplication::quit();
}

}  // namespace tv::desktop
