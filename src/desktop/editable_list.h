// A list whose entry can also be typed: a text field with a button that drops its entries down.
// It looks like the style's editable combo box and a screen reader reads it as one, but it is
// built at a small part of a QComboBox's cost: no item model, no completer and no view, and its
// menu of entries only when it first drops down.
#pragma once

#include <QLineEdit>
#include <QStringList>
#include <QWidget>
#include <functional>

class QMenu;
class QStyleOptionComboBox;

namespace tv::desktop {

class EditableList : public QWidget {
 public:
  // `edited` hears every text the player gives it: typed, picked from the list or stepped to
  // with the cursor keys.
  EditableList(QWidget* parent, std::function<void(const QString&)> edited);

  void setItems(QStringList items);
  const QStringList& items() const { return items_; }
  // Shows `text` without telling `edited`.
  void setText(const QString& text);
  QString text() const { return field_->text(); }
  // Drops the entries down, the one shown chosen.
  void showList();

  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  // Up and Down step through the entries, Alt+Down and F4 drop them down; every other key is
  // the text field's, and what it leaves goes on to the window.
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  QStyleOptionComboBox styleOption() const;
  void placeField();
  void choose(const QString& text);
  void step(int by);

  std::function<void(const QString&)> edited_;
  QLineEdit* field_;
  QStringList items_;
  QMenu* menu_ = nullptr;  // made when the list first drops down, again when the entries change
};

}  // namespace tv::desktop
