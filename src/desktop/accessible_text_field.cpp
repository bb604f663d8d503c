#include "desktop/accessible_text_field.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <algorithm>

namespace tv::desktop {

namespace {

class AccessibleTextField : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
 public:
  explicit AccessibleTextField(QLineEdit* field)
      : QAccessibleWidget(field, QAccessible::EditableText) {
    addControllingSignal(QLatin1String("textChanged(QString)"));
    addControllingSignal(QLatin1String("returnPressed()"));
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface) {
      return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return field()->text();
    return QAccessibleWidget::text(kind);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = field()->isReadOnly();
    state.editable = !state.readOnly;
    state.selectableText = true;
    return state;
  }

  // The text, as one run with the field's one look.
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    if (offset < 0 || offset > characterCount()) *startOffset = *endOffset = offset;
    return QString();
  }

  QString text(int startOffset, int endOffset) const override {
    if (startOffset > endOffset) return QString();
    return field()->text().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return int(field()->text().size()); }

  // An offset of -2 stands for the caret's.
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                           int* endOffset) const override {
    return QAccessibleTextInterface::textBeforeOffset(atCaret(offset), boundary, startOffset,
                                                      endOffset);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                          int* endOffset) const override {
    return QAccessibleTextInterface::textAfterOffset(atCaret(offset), boundary, startOffset,
                                                     endOffset);
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                       int* endOffset) const override {
    return QAccessibleTextInterface::textAtOffset(atCaret(offset), boundary, startOffset,
                                                  endOffset);
  }

  int cursorPosition() const override { return field()->cursorPosition(); }
  void setCursorPosition(int position) override { field()->setCursorPosition(position); }

  int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
  void selection(int index, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    if (index != 0 || !field()->hasSelectedText()) return;
    *startOffset = field()->selectionStart();
    *endOffset = *startOffset + int(field()->selectedText().size());
  }
  void addSelection(int startOffset, int endOffset) override {
    setSelection(0, startOffset, endOffset);
  }
  void removeSelection(int index) override {
    if (index == 0) field()->deselect();
  }
  void setSelection(int index, int startOffset, int endOffset) override {
    if (index == 0 && inText(startOffset, endOffset)) {
      field()->setSelection(startOffset, endOffset - startOffset);
    }
  }

  // Measured from the caret, which the field places itself, so that a scrolled text is placed
  // right.
  QRect characterRect(int offset) const override {
    const QString shown = field()->text();
    if (offset < 0 || offset >= shown.size()) return QRect();
    const QRect caret = field()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QFontMetrics metrics(field()->font());
    const int x = caret.x() + metrics.horizontalAdvance(shown.left(offset)) -
                  metrics.horizontalAdvance(shown.left(field()->cursorPosition()));
    const QRect character(x, caret.y(), metrics.horizontalAdvance(shown.mid(offset, 1)),
                          metrics.height());
    return QRect(field()->mapToGlobal(character.topLeft()), character.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    return field()->cursorPositionAt(field()->mapFromGlobal(point));
  }
  void scrollToSubstring(int startIndex, int endIndex) override {
    field()->setCursorPosition(endIndex);
    field()->setCursorPosition(startIndex);
  }

  // Typed into the field as keys type.
  void insertText(int offset, const QString& text) override {
    if (!editable() || !inText(offset, offset)) return;
    field()->setCursorPosition(offset);
    field()->insert(given(text));
  }
  void deleteText(int startOffset, int endOffset) override {
    if (!editable() || !inText(startOffset, endOffset) || startOffset == endOffset) return;
    field()->setSelection(startOffset, endOffset - startOffset);
    field()->del();
  }
  void replaceText(int startOffset, int endOffset, const QString& text) override {
    if (!editable() || !inText(startOffset, endOffset)) return;
    field()->setSelection(startOffset, endOffset - startOffset);
    field()->insert(given(text));
  }

 private:
  // The text a screen reader gave, up to its first control character: Qt's bridge pads a text
  // given with a length longer than its own with whatever memory held, which starts there
  // as often as not. The game refuses a name with a control character in any case.
  static QString given(const QString& text) {
    const auto control = std::find_if(text.begin(), text.end(), [](QChar c) {
      return c.unicode() < 0x20 || c.unicode() == 0x7f;
    });
    return text.left(control - text.begin());
  }
  QLineEdit* field() const { return static_cast<QLineEdit*>(widget()); }
  int atCaret(int offset) const { return offset == -2 ? cursorPosition() : offset; }
  bool inText(int startOffset, int endOffset) const {
    return 0 <= startOffset && startOffset <= endOffset && endOffset <= characterCount();
  }
  bool editable() const { return field()->isEnabled() && !field()->isReadOnly(); }
};

}  // namespace

QAccessibleInterface* accessibleTextField(QLineEdit* field) {
  return new AccessibleTextField(field);
}

}  // namespace tv::desktop
