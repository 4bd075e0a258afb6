#pragma once
// The timing of a control's hint, its toolTip: shown once the pointer has
// rested on the control for a delay (500 ms), hidden after a while (2500 ms),
// and not shown again until the pointer has left the control and come back.
// Qt's own tooltip timing (other delays, shown again on every rest) is
// switched off for the control.

#include <QObject>
#include <QTimer>

class QWidget;

namespace kalto {

class HoverHint : public QObject {
  Q_OBJECT

 public:
  // Attaches itself to `control`, which owns it.
  explicit HoverHint(QWidget* control);

  void setTiming(int showDelayMs, int showTimeMs);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void show();

  QWidget* control_;
  QTimer delay_;
  int showTimeMs_ = 2500;
};

}  // namespace kalto
