/*
 * Answers assistive technology's questions about an AmountEdit and carries out its requests.
 * Queries read the live box on each call, so no copy of the text or selection is held here that
 * could go stale. Cursor and selection requests act on the box directly, but changes of text all
 * end in replaceText, which clamps the range and hands it to the box's entry rules.
 */
#include "qt/amount_edit_accessible.h"

#include <QFontMetrics>
#include <algorithm>

#include "qt/amount_edit.h"

namespace kalto {

AmountEditAccessible::AmountEditAccessible(AmountEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

AmountEdit* AmountEditAccessible::edit() const { return static_cast<AmountEdit*>(widget()); }

void* AmountEditAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The cast to the exact interface matters: with several base classes each has its own address,
  // and the caller gets only a void pointer.
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QString AmountEditAccessible::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Value) return edit()->text();
  return QAccessibleWidget::text(kind);
}

void AmountEditAccessible::setText(QAccessible::Text kind, const QString& text) {
  if (kind != QAccessible::Value) {
    QAccessibleWidget::setText(kind, text);
    return;
  }
  // A new value replaces the whole text; other kinds, such as the name, stay with the base class.
  replaceText(0, characterCount(), text);
}

QAccessible::State AmountEditAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.editable = !edit()->isReadOnly();
  state.readOnly = edit()->isReadOnly();
  state.selectableText = true;
  return state;
}

void AmountEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  // The box has one selection at most, so any other index, or no selection, reports 0 to 0.
  if (selectionIndex != 0 || !edit()->hasSelectedText()) return;
  *startOffset = edit()->selectionStart();
  *endOffset = edit()->selectionEnd();
}

int AmountEditAccessible::selectionCount() const { return edit()->hasSelectedText() ? 1 : 0; }

// With room for a single selection, adding one replaces the present one.
void AmountEditAccessible::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void AmountEditAccessible::removeSelection(int selectionIndex) {
  if (selectionIndex == 0) edit()->deselect();
}

void AmountEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  // QLineEdit takes a start and a length, not two ends: 2 to 5 becomes start 2, length 3.
  if (selectionIndex == 0) edit()->setSelection(startOffset, endOffset - startOffset);
}

int AmountEditAccessible::cursorPosition() const { return edit()->cursorPosition(); }

void AmountEditAccessible::setCursorPosition(int position) { edit()->setCursorPosition(position); }

QString AmountEditAccessible::text(int startOffset, int endOffset) const {
  // Without the floor at 0, offsets 4 and 3 would give a length of -1, which mid reads as
  // everything up to the end.
  return edit()->text().mid(startOffset, std::max(0, endOffset - startOffset));
}

int AmountEditAccessible::characterCount() const { return static_cast<int>(edit()->text().size()); }

// The character's cell on the screen, measured in the box's font from where
// its text starts (a box scrolled sideways shifts this by the scroll).
QRect AmountEditAccessible::characterRect(int offset) const {
  const QString text = edit()->text();
  if (offset < 0 || offset >= text.size()) return {};
  const QFontMetrics metrics(edit()->font());
  const QRect contents = edit()->contentsRect();
  const int left = contents.left() + metrics.horizontalAdvance(text.left(offset));
  const QRect cell(left, contents.top(), metrics.horizontalAdvance(text.at(offset)), contents.height());
  return QRect(edit()->mapToGlobal(cell.topLeft()), cell.size());
}

int AmountEditAccessible::offsetAtPoint(const QPoint& point) const {
  return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
}

void AmountEditAccessible::scrollToSubstring(int startIndex, int endIndex) {
  edit()->setCursorPosition(endIndex);
  // The start comes last, so the cursor is left there.
  edit()->setCursorPosition(startIndex);
}

QString AmountEditAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = std::max(offset, characterCount());
  return {};
}

void AmountEditAccessible::deleteText(int startOffset, int endOffset) { replaceText(startOffset, endOffset, {}); }

void AmountEditAccessible::insertText(int offset, const QString& text) { replaceText(offset, offset, text); }

void AmountEditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
  const int length = characterCount();
  startOffset = std::clamp(startOffset, 0, length);
  // The end is clamped against the start already clamped, so the length can't go negative before
  // the cast to an unsigned type. In a text of 4 characters, -2 to 9 becomes 0 to 4, and 3 to 1
  // becomes an insertion at 3.
  endOffset = std::clamp(endOffset, startOffset, length);
  edit()->insertFromAssistiveTechnology(
      text, {static_cast<std::size_t>(startOffset), static_cast<std::size_t>(endOffset - startOffset)});
}

}  // namespace kalto
