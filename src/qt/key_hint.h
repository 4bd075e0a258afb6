#pragma once
// The hint that says why a key typed into an entry box was dropped: a
// tooltip above the box (form::KeyHintPosition), so that the amount and its
// result stay in sight. It stays form::kDroppedKeyHintMs after the last
// dropped key, whatever is typed in between, follows the window when it
// moves, and goes when the box loses the focus (to the other box, an error
// box or another program), so that one hint at most shows; it never shows
// while a modal box does.
//
// Screen readers hear it once per burst: as it shows, the box's
// description takes its text and the tooltip itself appears on the bus;
// the same hint again while it shows only restarts its time.

#include <QObject>
#include <QTimer>

class QLabel;
class QLineEdit;
class QWindow;

namespace kalto {

class KeyHint : public QObject {
  Q_OBJECT

 public:
  explicit KeyHint(QLineEdit* box);

  void show(const QString& text);
  void hide();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void place();
  void followFocus(QWindow* focused);

  QLineEdit* box_;
  QLabel* tip_ = nullptr;  // a tooltip window, object name "separatorHint", once shown
  QTimer time_;
};

}  // namespace kalto
