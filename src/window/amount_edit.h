#pragma once
// A single-line entry box for an amount. Typed characters pass the keystroke
// filter (conversion/keystroke_filter.h) before the box acts on them. Keys
// that deliver no character (arrows, Home, End, Delete, Shift+Insert) are
// not filtered; text that arrives without typing (paste from the context
// menu, drop) is not either: the conversion reports it if it is no number.

#include <QLineEdit>

#include "conversion/decimal_text.h"

namespace kalto {

class AmountEdit : public QLineEdit {
  Q_OBJECT

 public:
  // Longest text the box holds: far beyond any amount, and short enough that
  // a huge paste is laid out at once (10 MB in one line freezes Qt for seconds).
  static constexpr int kMaxLength = 32767;

  explicit AmountEdit(const NumberFormat& format, QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  NumberFormat format_;
};

}  // namespace kalto
