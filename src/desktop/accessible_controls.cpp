#include "desktop/accessible_controls.h"

#include <QAccessibleWidget>
#include <QLineEdit>

#include "desktop/accessible_text_field.h"
#include "desktop/announcer.h"
#include "desktop/control_label.h"
#include "desktop/editable_list.h"
#include "desktop/frame_box.h"
#include "desktop/option_button.h"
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

// A list whose entry can be typed: a combo box whose value is its text, dropped down by a
// screen reader's press as by Alt+Down. Its text field is its child, as in a combo box.
class AccessibleList : public QAccessibleWidget {
 public:
  explicit AccessibleList(EditableList* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return list()->text();
    return QAccessibleWidget::text(kind);
  }

  QStringList actionNames() const override {
    return QStringList{showMenuAction()} << QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (action == showMenuAction() || action == pressAction()) {
      list()->showList();
    } else {
      QAccessibleWidget::doAction(action);
    }
  }

 private:
  EditableList* list() const { return static_cast<EditableList*>(widget()); }
};

// An option: a radio button read by its own spoken name or else its caption, checked or not.
// Toggling it from a screen reader chooses it as a click does, and the game hears of it.
class AccessibleOption : public QAccessibleWidget {
 public:
  explicit AccessibleOption(OptionButton* option)
      : QAccessibleWidget(option, QAccessible::RadioButton) {}

  QString text(QAccessible::Text kind) const override {
    const QString given = QAccessibleWidget::text(kind);
    if (kind == QAccessible::Name && given.isEmpty()) return option()->caption();
    return given;
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = option()->isChecked();
    state.pressed = option()->isDown();
    return state;
  }

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (option()->isEnabled()) names.prepend(toggleAction());
    return names;
  }

  void doAction(const QString& action) override {
    if (action == toggleAction() || action == pressAction()) {
      if (option()->isEnabled()) option()->click();
    } else {
      QAccessibleWidget::doAction(action);
    }
  }

 private:
  OptionButton* option() const { return static_cast<OptionButton*>(widget()); }
};

// A frame: a group read by its own spoken name or else its title.
class AccessibleFrame : public QAccessibleWidget {
 public:
  explicit AccessibleFrame(FrameBox* frame) : QAccessibleWidget(frame, QAccessible::Grouping) {}

  QString text(QAccessible::Text kind) const override {
    const QString given = QAccessibleWidget::text(kind);
    if (kind == QAccessible::Name && given.isEmpty()) {
      return static_cast<FrameBox*>(widget())->caption();
    }
    return given;
  }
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
  if (auto* option = dynamic_cast<OptionButton*>(object)) return new AccessibleOption(option);
  if (auto* frame = dynamic_cast<FrameBox*>(object)) return new AccessibleFrame(frame);
  if (auto* list = dynamic_cast<EditableList*>(object)) return new AccessibleList(list);
  if (auto* field = qobject_cast<QLineEdit*>(object)) return accessibleTextField(field);
  if (auto* window = dynamic_cast<ScreenWindow*>(object)) {
    return new QAccessibleWidget(window, QAccessible::Window);
  }
  if (auto* announcer = dynamic_cast<Announcer*>(object)) {
    return new AccessibleAnnouncer(announcer);
  }
  return nullptr;
}

// A screen reader is told of changes inside a game window only while the window is up: nothing
// while it is built and shown (the reader meets every control fresh when the window opens), nor
// while it is hidden. It handles what it is told one by one, so the hundreds of changes of a
// window being built would hold up what the player is to hear next.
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
