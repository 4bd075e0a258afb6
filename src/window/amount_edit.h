#pragma once
// A single-line entry box whose typed characters pass a key-press handler
// before the box acts on them. Keys that deliver no character (arrows, Home,
// End, Delete, Shift+Insert) are not filtered; text that arrives without
// typing (paste from the context menu, drop) is not either.

#include <QLineEdit>
#include <functional>

namespace kalto {

class AmountEdit : public QLineEdit {
 public:
  // Longest text the box holds: far beyond any amount, and short enough that
  // a huge paste is laid out at once (10 MB in one line freezes Qt for seconds).
  static constexpr int kMaxLength = 32767;

  // The handler sees the character typed as one byte (any character beyond
  // ASCII as the byte 128) and sets it to '\0' to drop the keystroke.
  using KeyPressHandler = std::function<void(char& key)>;

  AmountEdit(QWidget* parent, KeyPressHandler onKeyPress);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  KeyPressHandler onKeyPress_;
};

}  // namespace kalto
