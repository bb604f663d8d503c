#include "desktop/screen_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "desktop/accessible_controls.h"
#include "desktop/announcer.h"
#include "desktop/control_label.h"
#include "desktop/desktop.h"
#include "desktop/focus_mark.h"
#include "desktop/hero_name.h"
#include "desktop/tip_text.h"

namespace tv::desktop {

namespace {

QString text(const std::string& s) {
  return QString::fromStdString(s);
}

// Buttons read "&" as a mnemonic marker; the game's captions mean the character itself.
QString literal(const std::string& s) {
  return text(s).replace("&", "&&");
}

QRect pixels(const Rect& r) {
  return {r.left / kTwipsPerPixel, r.top / kTwipsPerPixel, r.width / kTwipsPerPixel,
          r.height / kTwipsPerPixel};
}

QColor color(Color c) {
  return QColor::fromRgb(c.rgb);
}

Qt::Alignment alignment(Align a) {
  switch (a) {
    case Align::Center:
      return Qt::AlignHCenter | Qt::AlignTop;
    case Align::Right:
      return Qt::AlignRight | Qt::AlignTop;
    case Align::Left:
      break;
  }
  return Qt::AlignLeft | Qt::AlignTop;
}

// The hero's name, for screens that hold a record: a screen has loaded it before its window
// opens, and keeps it while it is open.
QString heroNameOf(const Screen& screen) {
  return screen.record() ? text(screen.record()->heroName) : QString();
}

// What a screen reader names a control by: its own spoken name, else its whole caption, else its
// tip.
QString spokenName(const Control& c) {
  if (!c.spoken.empty()) return text(c.spoken);
  return text(c.caption.empty() ? c.tip : c.caption);
}

// Labels and pictures take the focus from Tab when they do something: a click, a drag or a drop.
bool takesFocus(const Control& c, bool clickable) {
  switch (c.kind) {
    case ControlKind::Label:
    case ControlKind::Picture:
      return clickable || c.draggable || c.dropTarget;
    case ControlKind::Frame:
    case ControlKind::Rectangle:
      return false;
    case ControlKind::Button:
    case ControlKind::Option:
    case ControlKind::ComboBox:
    case ControlKind::TextBox:
      break;
  }
  return true;
}

QFont qtFont(const Font& f) {
  QFont result(text(f.family));
  result.setPointSizeF(f.points);
  result.setBold(f.bold);
  return result;
}

}  // namespace

ScreenWindow::ScreenWindow(Desktop& desktop, const Screen& screen)
    : desktop_(desktop), screenId_(screen.id()), heroName_(heroNameOf(screen)) {
  installAccessibleControls();
  setWindowTitle(text(screen.caption()));
  setFixedSize(screen.widthTwips() / kTwipsPerPixel, screen.heightTwips() / kTwipsPerPixel);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, color(screen.background()));
  setPalette(palette);
  setAutoFillBackground(true);

  for (const Control& control : screen.controls()) {
    QWidget* parent = this;
    if (!control.parent.empty()) {
      parent = findChild<QWidget*>(text(control.parent));
      if (!parent) parent = this;
    }
    Item item;
    item.widget = makeWidget(control, parent);
    item.widget->setObjectName(text(control.name));
    item.clickable = screen.reactsToClick(control.name);
    if (auto* label = dynamic_cast<ControlLabel*>(item.widget)) label->setClickable(item.clickable);
    if (control.kind == ControlKind::ComboBox) {
      item.spokenLabel = new QLabel(parent);
      item.spokenLabel->hide();
      item.spokenLabel->setBuddy(item.widget);
    }
    items_.push_back(std::move(item));
  }
  for (size_t i = 0; i < items_.size(); ++i) apply(screen.controls()[i], items_[i], true);
  orderTabStops();
  announcer_ = new Announcer(this);
  for (const Control& control : screen.controls()) {
    if (control.announced && !control.caption.empty() && screen.isShown(control)) {
      openingNews_ << text(control.caption);
    }
  }
  mark_ = new FocusMark(this);
  // The window opens with no control focused: the first Tab gives the focus to the first one.
  setFocusPolicy(Qt::NoFocus);
  setFocus(Qt::OtherFocusReason);
}

QWidget* ScreenWindow::makeWidget(const Control& control, QWidget* parent) {
  const std::string name = control.name;
  switch (control.kind) {
    case ControlKind::Label:
    case ControlKind::Picture: {
      ControlLabel::Hooks hooks;
      hooks.clicked = [this, name] { desktop_.click(screenId_, name); };
      hooks.dropped = [this, name](const QString& payload) { onDrop(name, payload); };
      hooks.pressed = [this, name] {
        for (const Item& item : items_) {
          if (item.shown.name == name) activate(item);
        }
      };
      hooks.dragPayload = QByteArray::number(qulonglong(screenId_)) + ':' + name.c_str();
      auto* label = new ControlLabel(parent, std::move(hooks));
      label->setTextFormat(Qt::PlainText);
      return label;
    }
    case ControlKind::Button: {
      auto* button = new QPushButton(parent);
      QObject::connect(button, &QPushButton::clicked, this,
                       [this, name] { desktop_.click(screenId_, name); });
      return button;
    }
    case ControlKind::Option: {
      auto* option = new QRadioButton(parent);
      QObject::connect(option, &QRadioButton::clicked, this,
                       [this, name] { desktop_.click(screenId_, name); });
      return option;
    }
    case ControlKind::Frame:
      return new QGroupBox(parent);
    case ControlKind::ComboBox: {
      auto* list = new QComboBox(parent);
      list->setEditable(true);
      list->setInsertPolicy(QComboBox::NoInsert);
      QObject::connect(list, &QComboBox::editTextChanged, this, [this, name](const QString& t) {
        desktop_.setText(screenId_, name, t.toStdString());
      });
      return list;
    }
    case ControlKind::TextBox: {
      auto* box = new QLineEdit(parent);
      if (control.maxLength > 0) box->setMaxLength(control.maxLength);
      QObject::connect(box, &QLineEdit::textEdited, this, [this, name](const QString& t) {
        desktop_.setText(screenId_, name, t.toStdString());
      });
      return box;
    }
    case ControlKind::Rectangle:
      break;
  }
  auto* fill = new QWidget(parent);
  fill->setAutoFillBackground(true);
  return fill;
}

void ScreenWindow::onDrop(const std::string& target, const QString& payload) {
  const qsizetype colon = payload.indexOf(':');
  if (colon < 0 || payload.left(colon).toULongLong() != screenId_) return;
  desktop_.drop(screenId_, target, payload.mid(colon + 1).toStdString());
}

void ScreenWindow::refresh(const Screen& screen) {
  const auto& controls = screen.controls();
  const Item* focused = focusedItem();
  const QString focusedName = focused ? spokenName(focused->shown) : QString();
  // Qt hands the focus of a widget that hides or is disabled along the Tab chain, through every
  // control on the way: the focused control, and the frames that hold it, change last, once the
  // focus has moved straight to where it belongs.
  const auto holdsFocus = [&](const Item& item) {
    return focused && (&item == focused || item.widget->isAncestorOf(focused->widget));
  };
  QStringList news;
  const auto update = [&](size_t i) {
    Item& item = items_[i];
    const Control& now = controls[i];
    if (now == item.shown) return;
    const bool tells = now.announced && !now.caption.empty() && screen.isShown(now) &&
                       (now.caption != item.shown.caption || !item.widget->isVisibleTo(this));
    apply(now, item, false);
    if (tells) news << text(now.caption);
  };
  for (size_t i = 0; i < items_.size(); ++i) {
    if (!holdsFocus(items_[i])) update(i);
  }
  if (tabStopsMoved_) orderTabStops();
  if (focused) {
    const size_t index = static_cast<size_t>(focused - items_.data());
    const Control& now = controls[index];
    if (!screen.isShown(now) || !screen.isActive(now)) {
      moveFocusTo(focusTarget(screen));
    } else if (spokenName(now) != focusedName) {
      // The focused control says something new (a potion's count, what a drop area holds).
      news << spokenName(now);
    }
    for (size_t i = 0; i < items_.size(); ++i) {
      if (holdsFocus(items_[i])) update(i);
    }
    if (tabStopsMoved_) orderTabStops();
  }
  if (!held_.empty()) {
    // An icon that can no longer be dragged (hidden, locked) is put back.
    const Control* icon = screen.find(held_);
    if (!icon || !icon->draggable || !screen.isShown(*icon) || !screen.isActive(*icon)) hold({});
  }
  mark_->follow();
  announcer_->say(news);
}

void ScreenWindow::showText(const Control& now, ControlLabel* label) {
  const QString whole = text(now.caption);
  const QString drawn = withNameCut(whole, heroName_);
  label->setText(drawn);
  // A cut name can still be read whole in the tip.
  if (now.tip.empty()) label->setToolTip(drawn == whole ? QString() : tipShown(whole));
}

void ScreenWindow::applyPicture(const Control& now, QWidget* widget) {
  auto* label = static_cast<ControlLabel*>(widget);
  if (now.picture.empty()) {
    label->setPixmap({});
    return;
  }
  const QRect r = pixels(now.rect);
  label->setPixmap(desktop_.pictures().pixmap(text(now.picture), r.size(), devicePixelRatioF()));
}

void ScreenWindow::apply(const Control& now, Item& item, bool first) {
  const Control& was = item.shown;
  QWidget* w = item.widget;
  auto changed = [&](auto member) { return first || !(now.*member == was.*member); };

  if (changed(&Control::font)) w->setFont(qtFont(now.font));
  if (changed(&Control::fore) || changed(&Control::back)) {
    QPalette palette = w->palette();
    if (!now.fore.none) {
      palette.setColor(QPalette::WindowText, color(now.fore));
      palette.setColor(QPalette::Text, color(now.fore));
    }
    if (!now.back.none) palette.setColor(QPalette::Window, color(now.back));
    if (!now.fore.none) {
      // A disabled control draws its own text colour greyed: halfway to what lies behind it.
      const QColor behind = palette.color(QPalette::Active, QPalette::Window);
      const QColor fore = color(now.fore);
      const QColor greyed((fore.red() + behind.red()) / 2, (fore.green() + behind.green()) / 2,
                          (fore.blue() + behind.blue()) / 2);
      palette.setColor(QPalette::Disabled, QPalette::WindowText, greyed);
      palette.setColor(QPalette::Disabled, QPalette::Text, greyed);
    }
    w->setPalette(palette);
    w->setAutoFillBackground(!now.back.none);
  }
  if (changed(&Control::tip)) w->setToolTip(tipShown(text(now.tip)));
  if (changed(&Control::enabled)) w->setEnabled(now.enabled);
  if (changed(&Control::spoken) || changed(&Control::caption) || changed(&Control::tip)) {
    // Qt tells a screen reader of every name or description set, changed or not.
    const QString name = spokenName(now);
    if (w->accessibleName() != name) w->setAccessibleName(name);
    if (item.spokenLabel) item.spokenLabel->setText(name);
    const QString description =
        now.tip.empty() || text(now.tip) == name ? QString() : text(now.tip);
    if (w->accessibleDescription() != description) w->setAccessibleDescription(description);
  }

  switch (now.kind) {
    case ControlKind::Label:
    case ControlKind::Picture: {
      auto* label = static_cast<ControlLabel*>(w);
      if (changed(&Control::align)) label->setAlignment(alignment(now.align));
      if (changed(&Control::autoSize)) label->setWordWrap(!now.autoSize);
      if (changed(&Control::caption)) showText(now, label);
      const bool isPicture = now.kind == ControlKind::Picture;
      if (isPicture && (changed(&Control::picture) || changed(&Control::rect))) {
        applyPicture(now, w);
      }
      if (changed(&Control::draggable)) label->setDraggable(now.draggable);
      if (changed(&Control::dropTarget)) label->setAcceptDrops(now.dropTarget);
      if (changed(&Control::draggable) || changed(&Control::dropTarget)) {
        const Qt::FocusPolicy policy = takesFocus(now, item.clickable) ? Qt::TabFocus : Qt::NoFocus;
        tabStopsMoved_ |= !first && policy != label->focusPolicy();
        label->setFocusPolicy(policy);
      }
      break;
    }
    case ControlKind::Button: {
      auto* button = static_cast<QPushButton*>(w);
      if (changed(&Control::caption)) button->setText(literal(now.caption));
      // Drawn as the default button, which Enter also presses while it has the focus.
      if (changed(&Control::enterKey)) button->setDefault(now.enterKey);
      break;
    }
    case ControlKind::Option: {
      auto* option = static_cast<QRadioButton*>(w);
      if (changed(&Control::caption)) option->setText(literal(now.caption));
      if (changed(&Control::selected)) option->setChecked(now.selected);
      break;
    }
    case ControlKind::Frame:
      if (changed(&Control::caption)) static_cast<QGroupBox*>(w)->setTitle(literal(now.caption));
      break;
    case ControlKind::ComboBox: {
      auto* list = static_cast<QComboBox*>(w);
      const QSignalBlocker quiet(list);
      if (changed(&Control::items)) {
        list->clear();
        for (const auto& entry : now.items) list->addItem(text(entry));
      }
      if (changed(&Control::caption) || changed(&Control::items)) {
        list->setEditText(text(now.caption));
      }
      break;
    }
    case ControlKind::TextBox: {
      auto* box = static_cast<QLineEdit*>(w);
      if (changed(&Control::caption) && box->text() != text(now.caption)) {
        box->setText(text(now.caption));
      }
      break;
    }
    case ControlKind::Rectangle:
      break;
  }

  const bool resize = now.autoSize && (changed(&Control::caption) || changed(&Control::font));
  if (changed(&Control::rect) || resize) {
    tabStopsMoved_ |= !first && w->focusPolicy() != Qt::NoFocus;
    const QRect r = pixels(now.rect);
    if (now.autoSize) {
      w->move(r.topLeft());
      w->adjustSize();
    } else {
      w->setGeometry(r);
    }
  }
  if (changed(&Control::visible)) w->setVisible(now.visible);
  item.shown = now;
}

void ScreenWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !openingNews_.isEmpty()) {
    announcer_->say(std::exchange(openingNews_, {}));
  }
}

void ScreenWindow::closeEvent(QCloseEvent* event) {
  // The screen decides; the window goes when the screen has been closed.
  event->ignore();
  desktop_.closeBox(screenId_);
}

}  // namespace tv::desktop
