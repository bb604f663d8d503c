#include "desktop/editable_list.h"

#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <algorithm>

namespace tv::desktop {

EditableList::EditableList(QWidget* parent, std::function<void(const QString&)> edited)
    : QWidget(parent), edited_(std::move(edited)), field_(new QLineEdit(this)) {
  // The list takes the focus and the keys, and hands the field what is typed, as a combo box
  // does with its own field.
  setFocusPolicy(Qt::WheelFocus);
  setAttribute(Qt::WA_InputMethodEnabled);
  field_->setFrame(false);
  field_->setContextMenuPolicy(Qt::NoContextMenu);
  field_->setFocusProxy(this);
  QObject::connect(field_, &QLineEdit::textEdited, this,
                   [this](const QString& typed) { edited_(typed); });
}

void EditableList::setItems(QStringList items) {
  items_ = std::move(items);
  if (menu_) menu_->deleteLater();
  menu_ = nullptr;
}

void EditableList::setText(const QString& text) {
  if (field_->text() != text) field_->setText(text);
}

void EditableList::showList() {
  if (items_.isEmpty()) return;
  if (!menu_) {
    menu_ = new QMenu(this);
    for (const QString& item : items_) menu_->addAction(QString(item).replace("&", "&&"));
    QObject::connect(menu_, &QMenu::triggered, this, [this](QAction* action) {
      const qsizetype at = menu_->actions().indexOf(action);
      if (at >= 0 && at < items_.size()) choose(items_[at]);
    });
    QObject::connect(menu_, &QMenu::aboutToHide, this, [this] { update(); });
  }
  menu_->setMinimumWidth(width());
  menu_->popup(mapToGlobal(QPoint(0, height())));
  const qsizetype shown = items_.indexOf(text());
  if (shown >= 0) menu_->setActiveAction(menu_->actions()[shown]);
  update();
}

QStyleOptionComboBox EditableList::styleOption() const {
  QStyleOptionComboBox option;
  option.initFrom(this);
  option.editable = true;
  option.subControls = QStyle::SC_All;
  option.currentText = field_->text();
  if (menu_ && menu_->isVisible()) option.state |= QStyle::State_On;
  return option;
}

void EditableList::placeField() {
  const QStyleOptionComboBox option = styleOption();
  field_->setGeometry(
      style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this));
}

void EditableList::choose(const QString& text) {
  setText(text);
  edited_(text);
}

void EditableList::step(int by) {
  if (items_.isEmpty()) return;
  const qsizetype at = items_.indexOf(text());
  const qsizetype next = at < 0 ? 0 : std::clamp<qsizetype>(at + by, 0, items_.size() - 1);
  if (next != at) choose(items_[next]);
}

void EditableList::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::Text));
  const QStyleOptionComboBox option = styleOption();
  style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);
}

void EditableList::resizeEvent(QResizeEvent*) {
  placeField();
}

void EditableList::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange) placeField();
}

void EditableList::mousePressEvent(QMouseEvent* event) {
  const QStyleOptionComboBox option = styleOption();
  const QStyle::SubControl hit = style()->hitTestComplexControl(QStyle::CC_ComboBox, &option,
                                                                event->position().toPoint(), this);
  if (event->button() == Qt::LeftButton && hit == QStyle::SC_ComboBoxArrow) {
    showList();
    return;
  }
  QWidget::mousePressEvent(event);
}

void EditableList::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  const bool alt = modifiers == Qt::AltModifier;
  const bool plain = modifiers == Qt::NoModifier;
  switch (event->key()) {
    case Qt::Key_Up:
      if (plain) return step(-1);
      break;
    case Qt::Key_Down:
      if (alt) return showList();
      if (plain) return step(1);
      break;
    case Qt::Key_F4:
      if (plain) return showList();
      break;
    default:
      break;
  }
  // What the field leaves (Enter, Escape) goes on to the window.
  field_->event(event);
}

void EditableList::keyReleaseEvent(QKeyEvent* event) {
  field_->event(event);
}

void EditableList::focusInEvent(QFocusEvent* event) {
  field_->event(event);
  update();
}

void EditableList::focusOutEvent(QFocusEvent* event) {
  field_->event(event);
  update();
}

void EditableList::inputMethodEvent(QInputMethodEvent* event) {
  field_->event(event);
}

QVariant EditableList::inputMethodQuery(Qt::InputMethodQuery query) const {
  const QVariant answer = field_->inputMethodQuery(query);
  if (query == Qt::ImCursorRectangle || query == Qt::ImAnchorRectangle) {
    return answer.toRectF().translated(field_->pos());
  }
  return answer;
}

}  // namespace tv::desktop
