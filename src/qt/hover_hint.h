#pragma once
// The hint of a control, its toolTip, in a tooltip window of our own so
// that it keeps the program's timing (form/hints.h): it shows once the
// pointer has rested on the control while the program is the foreground
// application, just below the pointer; it goes after its time, and at once
// when the pointer leaves the control, on a key press, a mouse button press
// or release, a wheel turn, or when the application is activated or
// deactivated. Once gone it does not show again until the pointer has left
// the control and come back. Qt's own tooltip is switched off for the
// control; screen readers still read its toolTip.

#include <QObject>
#include <QTimer>

class QLabel;
class QWidget;

namespace kalto {

class HoverHint : public QObject {
  Q_OBJECT

 public:
  // Attaches itself to `control`, which owns it.
  explicit HoverHint(QWidget* control);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void show();
  void hide();
  QLabel* tip();

  QWidget* control_;
  QLabel* tip_ = nullptr;  // a tooltip window, object name "hint", once shown
  QTimer delay_;
  QTimer shown_;
  bool spent_ = false;  // shown once while the pointer stays
};

}  // namespace kalto
