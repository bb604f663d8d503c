#include "desktop/screen_window.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "desktop/accessible_controls.h"
#include "desktop/announcer.h"
#include "desktop/control_label.h"
#include "desktop/desktop.h"
#include "desktop/editable_list.h"
#include "desktop/focus_mark.h"
#include "desktop/fonts.h"
#include "desktop/frame_box.h"
#include "desktop/option_button.h"
#include "desktop/tip_text.h"
#include "ui/play_rules.h"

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
SharedText heroNameOf(const Screen& screen) {
  return screen.record() ? screen.record()->heroName : SharedText();
}

// What a screen reader names a control by.
QString spokenText(const Control& c) {
  const std::string_view name = spokenName(c);
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// `palette` with a control's own colours: its text colour (and that colour greyed for when it is
// disabled) and its back colour, where it has them.
QPalette withColors(QPalette palette, const Control& c) {
  if (!c.fore.none) {
    palette.setColor(QPalette::WindowText, color(c.fore));
    palette.setColor(QPalette::Text, color(c.fore));
  }
  if (!c.back.none) palette.setColor(QPalette::Window, color(c.back));
  if (!c.fore.none) {
    // A disabled control draws its own text colour greyed: halfway to what lies behind it.
    const QColor behind = palette.color(QPalette::Active, QPalette::Window);
    const QColor fore = color(c.fore);
    const QColor greyed((fore.red() + behind.red()) / 2, (fore.green() + behind.green()) / 2,
                        (fore.blue() + behind.blue()) / 2);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, greyed);
    palette.setColor(QPalette::Disabled, QPalette::Text, greyed);
  }
  return palette;
}

// `palette` with its text colours made its own, so that a window's shared text colour does not
// reach a control that draws in the standard ones.
QPalette withOwnTextColors(QPalette palette) {
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    for (const auto role : {QPalette::WindowText, QPalette::Text}) {
      palette.setColor(group, role, palette.color(group, role));
    }
  }
  return palette;
}

// Pictures and rectangles draw no text: any text colour suits them.
bool drawsText(const Control& c) {
  return c.kind != ControlKind::Picture && c.kind != ControlKind::Rectangle;
}

// The value most often met among `values`; `none` where there are none. A screen's controls
// have few fonts and colours between them, so each value is counted in a short list.
template <class T>
T mostCommon(const std::vector<const T*>& values, const T& none) {
  std::vector<std::pair<const T*, size_t>> counts;
  for (const T* value : values) {
    const auto it = std::find_if(counts.begin(), counts.end(),
                                 [value](const auto& counted) { return *counted.first == *value; });
    if (it == counts.end()) {
      counts.emplace_back(value, 1);
    } else {
      ++it->second;
    }
  }
  const auto best =
      std::max_element(counts.begin(), counts.end(),
                       [](const auto& a, const auto& b) { return a.second < b.second; });
  return best == counts.end() ? none : *best->first;
}

}  // namespace

ScreenWindow::ScreenWindow(Desktop& desktop, const Screen& screen, const WindowUpdate& opening)
    : desktop_(desktop), screenId_(screen.id()), heroName_(heroNameOf(screen)) {
  installAccessibleControls();
  setWindowTitle(text(screen.caption()));
  setFixedSize(screen.widthTwips() / kTwipsPerPixel, screen.heightTwips() / kTwipsPerPixel);
  shareFontAndColors(screen);
  setAutoFillBackground(true);

  // A control that opens hidden in no frame gets its widget when it is first shown: many never
  // are (the templates that only lend their pictures, the buttons of other phases of a battle).
  const auto& controls = screen.controls();
  items_.resize(controls.size());
  for (size_t i = 0; i < controls.size(); ++i) {
    const Control& control = controls[i];
    const bool waits =
        !control.visible && control.parent.empty() && control.kind != ControlKind::Frame;
    if (!waits) makeItemWidget(screen, i);
  }
  pictureRatio_ = devicePixelRatioF();
  for (size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].widget) apply(controls[i], items_[i], true);
  }
  orderTabStops(screen);
  announcer_ = new Announcer(this);
  for (const std::string& line : opening.news) openingNews_ << text(line);
  mark_ = new FocusMark(this);
  // The window opens with the focus on the control that matters, which it takes once the
  // window is activated.
  setFocusPolicy(Qt::NoFocus);
  moveFocusTo(opening.focus, opening.focusByTab);
}

void ScreenWindow::makeItemWidget(const Screen& screen, size_t index) {
  const auto& controls = screen.controls();
  const Control& control = controls[index];
  Item& item = items_[index];
  QWidget* parent = this;
  if (!control.parent.empty()) {
    const Control* frame = screen.find(control.parent);
    const size_t at = frame ? static_cast<size_t>(frame - controls.data()) : index;
    if (at < index && items_[at].widget) {
      parent = items_[at].widget;
      item.frame = at;
    }
  }
  item.widget = makeWidget(control, parent);
  item.widget->setObjectName(text(control.name));
  item.clickable = screen.reactsToClick(control.name);
  if (auto* label = dynamic_cast<ControlLabel*>(item.widget)) label->setClickable(item.clickable);
  if (control.kind == ControlKind::ComboBox) {
    item.spokenLabel = new QLabel(parent);
    item.spokenLabel->hide();
    item.spokenLabel->setBuddy(item.widget);
  }
}

void ScreenWindow::shareFontAndColors(const Screen& screen) {
  background_ = screen.background();
  std::vector<const Font*> fonts;
  std::vector<const Color*> fores;
  for (const Control& control : screen.controls()) {
    if (!control.parent.empty()) continue;
    fonts.push_back(&control.font);
    const bool onBackground = control.back.none || control.back == background_;
    if (drawsText(control) && onBackground) fores.push_back(&control.fore);
  }
  sharedFont_ = mostCommon(fonts, Font{});
  setFont(fonts_.of(sharedFont_));
  QPalette plain = palette();
  plain.setColor(QPalette::Window, color(background_));
  sharedFore_ = mostCommon(fores, kNoColor);
  if (sharedFore_.none) {
    setPalette(plain);
    plainPalette_ = plain;
    return;
  }
  Control sample;
  sample.fore = sharedFore_;
  setPalette(withColors(plain, sample));
  plainPalette_ = withOwnTextColors(plain);
}

bool ScreenWindow::takesWindowColors(const Control& c) const {
  if (!c.back.none && c.back != background_) return false;
  return c.fore == sharedFore_ || (c.fore.none && !drawsText(c));
}

const QPalette& ScreenWindow::ownPalette(const Control& c) {
  const std::pair colors{c.fore, c.back};
  for (const auto& [made, palette] : ownPalettes_) {
    if (made == colors) return palette;
  }
  return ownPalettes_.emplace_back(colors, withColors(plainPalette_, c)).second;
}

QWidget* ScreenWindow::makeWidget(const Control& control, QWidget* parent) {
  const std::string name = control.name;
  switch (control.kind) {
    case ControlKind::Label:
    case ControlKind::Picture: {
      ControlLabel::Hooks hooks;
      hooks.clicked = [this, name] { desktop_.click(screenId_, name); };
      hooks.dropped = [this, name](const QString& payload) { onDrop(name, payload); };
      hooks.pressed = [this, name] { desktop_.activate(screenId_, name); };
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
      auto* option = new OptionButton(parent);
      QObject::connect(option, &QRadioButton::clicked, this,
                       [this, name] { desktop_.click(screenId_, name); });
      return option;
    }
    case ControlKind::Frame:
      return new FrameBox(parent);
    case ControlKind::ComboBox: {
      return new EditableList(parent, [this, name](const QString& t) {
        desktop_.setText(screenId_, name, t.toStdString());
      });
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

void ScreenWindow::refresh(const Screen& screen, const WindowUpdate& update) {
  pictureRatio_ = devicePixelRatioF();
  const auto& controls = screen.controls();
  const Item* focused = focusedItem();
  const auto apply = [&](size_t i) {
    Item& item = items_[i];
    const Control& now = controls[i];
    if (!item.widget) {
      // A control that opened hidden gets its widget when it is first shown.
      if (now.visible) showFirstTime(screen, i);
      return;
    }
    if (!(now == item.shown)) this->apply(now, item, false);
  };

  // A screen reader handles the changes one by one, in the order they come. When the focus goes
  // to the control the screen names for it (the focused one went), that control (with the frames
  // that hold it) changes first and takes the focus, and the news follows at once: the reader says
  // where the focus went and the news before it works through everything else that changed.
  bool moved = false;
  if (update.focusMoved && update.focus && controls[*update.focus].focusTarget) {
    std::vector<size_t> chain{*update.focus};
    for (const Control* frame = screen.find(controls[*update.focus].parent); frame;
         frame = screen.find(frame->parent)) {
      chain.push_back(static_cast<size_t>(frame - controls.data()));
    }
    for (auto i = chain.rbegin(); i != chain.rend(); ++i) apply(*i);
    if (tabStopsMoved_) orderTabStops(screen);
    moveFocusTo(update.focus, update.focusByTab);
    focused = &items_[*update.focus];
    moved = true;
  }
  QStringList news;
  for (const std::string& line : update.news) news << text(line);
  announcer_->say(news);

  // Qt hands the focus of a widget that hides or is disabled along the Tab chain, through every
  // control on the way: the focused control, and the frames that hold it, change last, once the
  // focus has moved straight to where it belongs.
  const auto holdsFocus = [&](const Item& item) {
    return focused && item.widget &&
           (&item == focused || item.widget->isAncestorOf(focused->widget));
  };
  for (size_t i = 0; i < items_.size(); ++i) {
    if (!holdsFocus(items_[i])) apply(i);
  }
  if (tabStopsMoved_) orderTabStops(screen);
  if (update.focusMoved && !moved) moveFocusTo(update.focus, update.focusByTab);
  for (size_t i = 0; i < items_.size(); ++i) {
    if (holdsFocus(items_[i])) apply(i);
  }
  if (tabStopsMoved_) orderTabStops(screen);
  if (update.heldChanged) showHeld(desktop_.session().held(screenId_));
  mark_->follow();
}

void ScreenWindow::showFirstTime(const Screen& screen, size_t index) {
  makeItemWidget(screen, index);
  QWidget* widget = items_[index].widget;
  // In the table's stacking order: under the next control that has its widget, and always under
  // the focus mark.
  QWidget* above = mark_;
  for (size_t next = index + 1; next < items_.size(); ++next) {
    if (items_[next].widget) {
      above = items_[next].widget;
      break;
    }
  }
  widget->stackUnder(above);
  apply(screen.controls()[index], items_[index], true);
  tabStopsMoved_ |= widget->focusPolicy() != Qt::NoFocus;
}

void ScreenWindow::showText(const Control& now, ControlLabel* label) {
  const HeroName::Drawn drawn = heroName_.drawn(now.caption);
  label->showText(drawn.text);
  label->setWholeText(drawn.cut ? now.caption : SharedText());
  // A cut name can still be read whole in the tip.
  if (now.tip.empty()) label->setToolTip(drawn.cut ? tipShown(now.caption.str()) : QString());
}

void ScreenWindow::applyPicture(const Control& now, QWidget* widget) {
  auto* label = static_cast<ControlLabel*>(widget);
  if (now.picture.empty()) {
    label->setPixmap({});
    return;
  }
  const QRect r = pixels(now.rect);
  label->setPixmap(desktop_.pictures().pixmap(text(now.picture), r.size(), pictureRatio_));
}

void ScreenWindow::apply(const Control& now, Item& item, bool first) {
  const Control& was = item.shown;
  QWidget* w = item.widget;
  auto changed = [&](auto member) { return first || !(now.*member == was.*member); };

  // A control in no frame that has the window's font and colours takes them from the window,
  // and one in a frame that has the frame's takes them from the frame.
  const bool onWindow = first && now.parent.empty();
  const Control* frame = first && item.frame ? &items_[*item.frame].shown : nullptr;
  const bool inheritsFont = onWindow ? now.font == sharedFont_ : frame && now.font == frame->font;
  const bool inheritsColors = onWindow
                                  ? takesWindowColors(now)
                                  : frame && now.fore == frame->fore && now.back == frame->back;
  if (changed(&Control::font) && !inheritsFont) w->setFont(fonts_.of(now.font));
  if (changed(&Control::fore) || changed(&Control::back)) {
    if (!inheritsColors) {
      w->setPalette(onWindow ? ownPalette(now) : withColors(w->palette(), now));
    }
    w->setAutoFillBackground(!now.back.none);
  }
  // A new widget has no tip: setting none costs as much as setting one.
  if (changed(&Control::tip) && !(first && now.tip.empty())) {
    w->setToolTip(tipShown(text(now.tip)));
  }
  if (changed(&Control::enabled)) w->setEnabled(now.enabled);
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
      auto* option = static_cast<OptionButton*>(w);
      if (changed(&Control::caption)) option->setCaption(text(now.caption));
      if (changed(&Control::selected)) option->setChecked(now.selected);
      break;
    }
    case ControlKind::Frame:
      if (changed(&Control::caption)) static_cast<FrameBox*>(w)->setCaption(text(now.caption));
      break;
    case ControlKind::ComboBox: {
      auto* list = static_cast<EditableList*>(w);
      if (changed(&Control::items)) {
        QStringList entries;
        entries.reserve(static_cast<qsizetype>(now.items.size()));
        for (const auto& entry : now.items) entries << text(entry);
        list->setItems(std::move(entries));
      }
      if (changed(&Control::caption)) list->setText(text(now.caption));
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
      if (auto* label = qobject_cast<QLabel*>(w)) {
        // What adjustSize() does for a label on one line, with its text measured once.
        label->ensurePolished();
        if (const QSize size = desktop_.labelSizes().fitted(*label); size.isValid()) {
          label->resize(size);
        }
      } else {
        w->adjustSize();
      }
    } else {
      w->setGeometry(r);
    }
  }
  if (changed(&Control::spoken) || changed(&Control::caption) || changed(&Control::tip)) {
    nameForReaders(now, item);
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

void ScreenWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  shown_ = true;
}

void ScreenWindow::nameForReaders(const Control& now, Item& item) {
  // A label that draws a long name cut is read whole by its own accessible interface, which makes
  // the whole text Qt text only when a reader asks.
  if (now.kind == ControlKind::Label && now.spoken.empty() &&
      static_cast<ControlLabel*>(item.widget)->drawsCut()) {
    if (!item.widget->accessibleName().isEmpty()) item.widget->setAccessibleName(QString());
    return;
  }
  const QString name = spokenText(now);
  if (item.spokenLabel) item.spokenLabel->setText(name);
  // A label is read by its text and a button, option or frame by its caption: those that say
  // their name get none of their own, which spares making each one's accessible
  // interface while the window is built. Readers take the tip as the description by themselves.
  bool saysItself = false;
  if (now.spoken.empty() && !now.caption.empty()) {
    switch (now.kind) {
      case ControlKind::Label:
        saysItself = static_cast<ControlLabel*>(item.widget)->text() == name;
        break;
      case ControlKind::Button:
      case ControlKind::Option:
      case ControlKind::Frame:
        saysItself = true;
        break;
      case ControlKind::Picture:
      case ControlKind::ComboBox:
      case ControlKind::TextBox:
      case ControlKind::Rectangle:
        break;
    }
  }
  const QString own = saysItself ? QString() : name;
  if (item.widget->accessibleName() != own) item.widget->setAccessibleName(own);
}

void ScreenWindow::closeEvent(QCloseEvent* event) {
  // The screen decides; the window goes when the screen has been closed.
  event->ignore();
  desktop_.closeBox(screenId_);
}

}  // namespace tv::desktop
