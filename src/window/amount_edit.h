#pragma once
// A single-line entry box for an amount.
//
// Typed characters pass the keystroke filter (conversion/keystroke_filter.h)
// before the box acts on them, and so does text that an input method
// commits. The keypad's decimal key types the format's decimal separator,
// whichever mark its keyboard layout gives it. Keys that deliver no
// character (arrows, Home, End, Delete) are not filtered.
//
// Text that arrives in one piece (paste from the context menu or
// Shift+Insert, the X primary selection on a middle click, a drop) is not
// filtered: the conversion reports it if it is no number. It is taken up to
// its first line break, and refused whole, with textRefused, when the box
// would grow past kMaxLength: never cut to fit, which could turn one number
// into another. The context menu shows no shortcuts: the filter drops the
// control characters that Ctrl+Z, Ctrl+X, Ctrl+C, Ctrl+V and Ctrl+A type.

#include <QClipboard>
#include <QLineEdit>
#include <optional>

#include "conversion/decimal_text.h"

namespace kalto {

class AmountEdit : public QLineEdit {
  Q_OBJECT

 public:
  // Longest text the box holds: far beyond any amount, and short enough that
  // a huge paste is laid out at once (10 MB in one line freezes Qt for seconds).
  static constexpr int kMaxLength = 32767;

  explicit AmountEdit(const NumberFormat& format, QWidget* parent = nullptr);

 signals:
  // A paste or drop of `length` characters was refused: too long for the box.
  void textRefused(qsizetype length);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // `text` up to its first line break, or nothing (after textRefused) when
  // the box, less `replaced` characters, cannot take it.
  std::optional<QString> admitted(const QString& text, qsizetype replaced);
  void pasteFrom(QClipboard::Mode mode);
  // The character as the keystroke filter sees it: one byte, 128 for
  // anything beyond ASCII; '\0' when the filter drops it.
  char filtered(QChar character, const QString& boxText) const;

  NumberFormat format_;
};

}  // namespace kalto
