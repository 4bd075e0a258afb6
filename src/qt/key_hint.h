#pragma once
// The hint that says why a character given to an entry box was dropped: a
// tooltip above the box (form::KeyHintPosition), so that the amount and its
// result stay in sight. It stays while the box holds what the drop left
// (form::DroppedKeyHintStays), follows the window when it moves, and goes
// on Escape and when the box loses the focus (to the other box, an error
// box or another program), so that one hint at most shows; it never shows
// while a modal box does.
//
// Screen readers hear it once per burst: as it shows, the box's
// description takes its text and the tooltip itself appears on the bus;
// the same hint again while it shows only moves its place.

#include <QObject>

#include "form/entry_rules.h"

class QLabel;
class QLineEdit;
class QWindow;

namespace kalto {

class KeyHint : public QObject {
  Q_OBJECT

 public:
  explicit KeyHint(QLineEdit* box);

  // `text` for a character dropped at `dropped`.
  void show(const QString& text, form::DropPlace dropped);
  void hide();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void place();
  void followFocus(QWindow* focused);
  void followText(const QString& text);

  QLineEdit* box_;
  QLabel* tip_ = nullptr;  // a tooltip window, object name "separatorHint", once shown
  form::DropPlace dropPlace_;
};

}  // namespace kalto
