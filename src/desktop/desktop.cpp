#include "desktop/desktop.h"

#include <QApplication>
#include <QKeyEvent>

#include "desktop/key_codes.h"
#include "desktop/screen_window.h"

namespace tv::desktop {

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
  for (const auto& [id, window] : windows_) {
    if (window->screen().name() == screenName) return window.get();
  }
  return nullptr;
}

void Desktop::click(Screen& screen, const std::string& control) {
  app_.click(screen, control);
  sync();
}

void Desktop::drop(Screen& screen, const std::string& target, const std::string& source) {
  app_.drop(screen, target, source);
  sync();
}

void Desktop::setText(Screen& screen, const std::string& control, const std::string& text) {
  app_.setText(screen, control, text);
  sync();
}

void Desktop::closeBox(Screen& screen) {
  app_.closeBox(screen);
  sync();
}

bool Desktop::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
  auto* window = dynamic_cast<ScreenWindow*>(static_cast<QWidget*>(watched)->window());
  if (!window || !window->screen().keyPreview()) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  app_.keyDown(window->screen(), keyCodeFor(key->key()), shiftStateFor(key->modifiers()));
  sync();
  return true;
}

void Desktop::refresh() {
  // A screen closed earlier in this event may still have its window: leave that one alone.
  for (const auto& screen : app_.screens()) {
    if (const auto it = windows_.find(screen->id()); it != windows_.end()) it->second->refresh();
  }
}

void Desktop::sync() {
  for (auto it = windows_.begin(); it != windows_.end();) {
    const bool open = std::any_of(app_.screens().begin(), app_.screens().end(),
                                  [&](const auto& screen) { return screen->id() == it->first; });
    if (open) {
      ++it;
    } else {
      // The window may be inside its own event handler: let Qt delete it afterwards.
      it->second->hide();
      it->second.release()->deleteLater();
      it = windows_.erase(it);
    }
  }
  for (const auto& screen : app_.screens()) {
    auto& window = windows_[screen->id()];
    if (!window) {
      window = std::make_unique<ScreenWindow>(*this, *screen);
      window->show();
    } else {
      window->refresh();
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
