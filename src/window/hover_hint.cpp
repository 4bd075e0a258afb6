/*
 * Replaces Qt's tooltip timing for one control with a single-shot timer driven by the control's
 * own events. Entering starts it, leaving stops it and hides the hint, and its timeout shows the
 * control's toolTip.
 */
#include "window/hover_hint.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QToolTip>
#include <QWidget>

namespace kalto {

HoverHint::HoverHint(QWidget* control) : QObject(control), control_(control) {
  delay_.setSingleShot(true);
  delay_.setInterval(500);
  connect(&delay_, &QTimer::timeout, this, &HoverHint::show);
  control->installEventFilter(this);
}

void HoverHint::setTiming(int showDelayMs, int showTimeMs) {
  delay_.setInterval(showDelayMs);
  showTimeMs_ = showTimeMs;
}

bool HoverHint::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    // Enter comes once per visit, so a hint that has timed out is not shown again while the
    // pointer stays.
    case QEvent::Enter: delay_.start(); break;
    case QEvent::Leave:
      delay_.stop();
      QToolTip::hideText();
      break;
    case QEvent::ToolTip: return true;  // Qt's own timing is not ours
    default: break;
  }
  return QObject::eventFilter(watched, event);
}

void HoverHint::show() {
  // Only while the program is the foreground application.
  if (QApplication::activeWindow() == nullptr || !control_->underMouse()) return;
  QToolTip::showText(QCursor::pos(), control_->toolTip(), control_, {}, showTimeMs_);
}

}  // namespace kalto
