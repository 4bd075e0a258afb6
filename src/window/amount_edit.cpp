#include "window/amount_edit.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QRegularExpression>

#include "conversion/keystroke_filter.h"

namespace kalto {

AmountEdit::AmountEdit(const NumberFormat& format, QWidget* parent) : QLineEdit(parent), format_(format) {
  // On-screen keyboards and input methods may serve; their text is filtered.
  setInputMethodHints(Qt::ImhPreferNumbers | Qt::ImhNoPredictiveText);
  // A flat 1 px border of our own; the text starts right inside it (Qt
  // keeps 2 px on each side of the text, the border takes 1).
  setFrame(false);
  setTextMargins(-1, 1, -1, 1);
  setMaxLength(kMaxLength);
}

void AmountEdit::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

char AmountEdit::filtered(QChar character, const QString& boxText) const {
  const char16_t code = character.unicode();
  const char key = static_cast<char>(code < 0x80 ? code : 0x80);
  return FilterKeystroke(key, boxText.toStdString(), format_);
}

void AmountEdit::keyPressEvent(QKeyEvent* event) {
  const QString text = event->text();
  if (text.isEmpty() && event->matches(QKeySequence::Paste)) {  // Shift+Insert
    pasteFrom(QClipboard::Clipboard);
    event->accept();
    return;
  }
  // X11 reports Delete as the character 127; it edits, it types nothing.
  if (text.isEmpty() || event->key() == Qt::Key_Delete) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  // The keypad's decimal key gives "." or "," by keyboard layout; it means
  // the decimal separator, whatever the locale.
  const bool keypadDecimal = (event->modifiers() & Qt::KeypadModifier) != 0 && (text == "." || text == ",");
  const QChar typed = keypadDecimal ? QChar(format_.decimalSeparator) : (text.size() == 1 ? text.front() : QChar(0x80));
  if (filtered(typed, this->text()) == '\0') {
    event->accept();  // dropped: the box never sees it
    return;
  }
  if (keypadDecimal) {
    insert(typed);
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

// Committed text passes the filter character by character, as if typed.
void AmountEdit::inputMethodEvent(QInputMethodEvent* event) {
  const QString commit = event->commitString();
  QString passed;
  for (const QChar c : commit) {
    if (c != u'\b' && filtered(c, text() + passed) != '\0') passed += c;
  }
  if (passed == commit) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  QInputMethodEvent filteredEvent(event->preeditString(), event->attributes());
  filteredEvent.setCommitString(passed, event->replacementStart(), event->replacementLength());
  QLineEdit::inputMethodEvent(&filteredEvent);
  event->accept();
}

std::optional<QString> AmountEdit::admitted(const QString& text, qsizetype replaced) {
  const qsizetype lineBreak = text.indexOf(QRegularExpression("[\r\n]"));
  QString line = lineBreak < 0 ? text : text.left(lineBreak);
  const qsizetype length = this->text().size() - replaced + line.size();
  if (length > kMaxLength) {
    emit textRefused(line.size());
    return std::nullopt;
  }
  return line;
}

void AmountEdit::pasteFrom(QClipboard::Mode mode) {
  if (isReadOnly()) return;
  if (const auto line = admitted(QApplication::clipboard()->text(mode), selectedText().size())) insert(*line);
}

// The standard menu, its Paste through the same checks as every paste, and
// no shortcuts shown: in these boxes the shortcuts do nothing.
void AmountEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  for (QAction* action : menu->actions()) {
    action->setText(action->text().section(u'\t', 0, 0));
    action->setShortcut({});
    if (action->text() == QLineEdit::tr("&Paste")) {
      disconnect(action, &QAction::triggered, nullptr, nullptr);
      connect(action, &QAction::triggered, this, [this] { pasteFrom(QClipboard::Clipboard); });
    }
  }
  menu->popup(event->globalPos());
  event->accept();
}

// A middle click pastes the X primary selection, through the same checks.
void AmountEdit::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection() && !isReadOnly()) {
    deselect();
    pasteFrom(QClipboard::Selection);
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

// A drop: the same checks, then Qt's own drop with the text as admitted.
void AmountEdit::dropEvent(QDropEvent* event) {
  const QString text = event->mimeData()->text();
  const bool moveHere = event->source() == this && event->dropAction() == Qt::MoveAction;
  const auto line =
      text.isNull() || isReadOnly() ? std::optional<QString>(text) : admitted(text, moveHere ? text.size() : 0);
  if (!line) {
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    return;
  }
  if (*line == text) {
    QLineEdit::dropEvent(event);
    return;
  }
  QMimeData admittedText;
  admittedText.setText(*line);
  QDropEvent admittedDrop(event->position(), event->possibleActions(), &admittedText, event->buttons(),
                          event->modifiers());
  admittedDrop.setDropAction(event->dropAction());
  QLineEdit::dropEvent(&admittedDrop);
  event->setDropAction(admittedDrop.dropAction());
  event->setAccepted(admittedDrop.isAccepted());
}

}  // namespace kalto
