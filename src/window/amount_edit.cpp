#include "window/amount_edit.h"

#include <QKeyEvent>

#include "conversion/keystroke_filter.h"

namespace kalto {

AmountEdit::AmountEdit(const NumberFormat& format, QWidget* parent) : QLineEdit(parent), format_(format) {
  // Input methods would commit text without key presses, past the filter.
  setAttribute(Qt::WA_InputMethodEnabled, false);
  setTextMargins(0, 0, 0, 0);
  setMaxLength(kMaxLength);
}

void AmountEdit::keyPressEvent(QKeyEvent* event) {
  const QString text = event->text();
  // X11 reports Delete as the character 127; it edits, it types nothing.
  if (text.isEmpty() || event->key() == Qt::Key_Delete) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  // The filter sees the character as one byte: anything beyond ASCII as 128.
  const char16_t code = text.size() == 1 ? text.front().unicode() : u'\x80';
  const char key = static_cast<char>(code < 0x80 ? code : 0x80);
  if (FilterKeystroke(key, this->text().toStdString(), format_) == '\0') {
    event->accept();  // dropped: the box never sees it
    return;
  }
  QLineEdit::keyPressEvent(event);
}

}  // namespace kalto
