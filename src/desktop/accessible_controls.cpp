#include "desktop/accessible_controls.h"

#include <QAccessibleWidget>

#include "desktop/announcer.h"
#include "desktop/control_label.h"
#include "desktop/screen_window.h"

namespace tv::desktop {

namespace {

class AccessibleLabel : public QAccessibleWidget {
 public:
  explicit AccessibleLabel(ControlLabel* label) : QAccessibleWidget(label) {}

  // One role for the control's whole life, whatever it shows at the moment.
  QAccessible::Role role() const override {
    if (label()->acts()) return QAccessible::Button;
    return label()->pixmap().isNull() ? QAccessible::StaticText : QAccessible::Graphic;
  }

  // A label with no name of its own is read by its text, as the toolkit reads a plain label;
  // one that draws a long name cut is read whole.
  QString text(QAccessible::Text kind) const override {
    const QString given = QAccessibleWidget::text(kind);
    if (kind == QAccessible::Name && given.isEmpty()) return label()->spokenText();
    return given;
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (label()->draggable()) {
      state.checkable = true;
      state.checked = label()->held();
    }
    return state;
  }

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (label()->acts() && label()->isEnabled()) names.prepend(pressAction());
    return names;
  }

  void doAction(const QString& action) override {
    if (action == pressAction() && label()->acts() && label()->isEnabled()) {
      label()->press();
    } else {
      QAccessibleWidget::doAction(action);
    }
  }

 private:
  ControlLabel* label() const { return static_cast<ControlLabel*>(widget()); }
};

// The news line, named by its last news.
class AccessibleAnnouncer : public QAccessibleWidget {
 public:
  explicit AccessibleAnnouncer(Announcer* announcer)
      : QAccessibleWidget(announcer, QAccessible::Notification) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return static_cast<const Announcer*>(widget())->news();
    return QAccessibleWidget::text(kind);
  }
};

QAccessibleInterface* interfaceFor(const QString&, QObject* object) {
  if (auto* label = dynamic_cast<ControlLabel*>(object)) return new AccessibleLabel(label);
  if (auto* window = dynamic_cast<ScreenWindow*>(object)) {
    return new QAccessibleWidget(window, QAccessible::Window);
  }
  if (auto* announcer = dynamic_cast<Announcer*>(object)) {
    return new AccessibleAnnouncer(announcer);
  }
  return nullptr;
}

// A screen reader is told of changes inside a game window only while the window is up: nothing
// while it is built and shown (the reader meets every control fresh when the window opens) and
// nothing once it is hidden to go. It handles what it is told one by one, so the hundreds of
// changes of a window being built would hold up what the player is to hear next.
bool heard(const QAccessibleEvent& event) {
  const auto* widget = qobject_cast<const QWidget*>(event.object());
  if (!widget || widget->isWindow()) return true;
  const auto* window = dynamic_cast<const ScreenWindow*>(widget->window());
  return !window || window->heardByReaders();
}

void tellReaders(QAccessibleEvent* event) {
  if (!heard(*event)) return;
  // Passed on as Qt passes it when no handler is installed.
  QAccessible::installUpdateHandler(nullptr);
  QAccessible::updateAccessibility(event);
  QAccessible::installUpdateHandler(tellReaders);
}

}  // namespace

void installAccessibleControls() {
  static const bool installed = [] {
    QAccessible::installFactory(interfaceFor);
    QAccessible::installUpdateHandler(tellReaders);
    return true;
  }();
  (void)installed;
}

}  // namespace tv::desktop
