#include "window/hover_hint.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QToolTip>
#include <QWidget>

namespace kalto {

HoverHint::HoverHint(QWidget* control, const QString& text) : QObject(control), control_(control), text_(text) {
  delay_.setSingleShot(true);
  delay_.setInterval(kShowDelayMs);
  connect(&delay_, &QTimer::timeout, this, &HoverHint::Show);
  control->installEventFilter(this);
  control->setToolTipDuration(kShowTimeMs);
}

bool HoverHint::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Enter:
      delay_.start();
      break;
    case QEvent::Leave:
      delay_.stop();
      QToolTip::hideText();
      break;
    case QEvent::ToolTip:
      return true;  // Qt's own timing is not ours
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

void HoverHint::Show() {
  // Only while the program is the foreground application.
  if (QApplication::activeWindow() == nullptr || !control_->underMouse()) return;
  QToolTip::showText(QCursor::pos(), text_, control_, {}, kShowTimeMs);
}

}  // namespace kalto
