#include "qt/hover_hint.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QScreen>
#include <algorithm>

#include "form/hints.h"
#include "qt/tip_label.h"

namespace kalto {

HoverHint::HoverHint(QWidget* control) : QObject(control), control_(control) {
  delay_.setSingleShot(true);
  shown_.setSingleShot(true);
  delay_.setInterval(form::kHintDelayMs);
  shown_.setInterval(form::kHintShownMs);
  connect(&delay_, &QTimer::timeout, this, &HoverHint::show);
  connect(&shown_, &QTimer::timeout, this, &HoverHint::hide);
  control->installEventFilter(this);
}

// The tooltip window, made when first needed: its font costs start-up time.
QLabel* HoverHint::tip() {
  if (tip_ != nullptr) return tip_;
  tip_ = NewTipLabel(control_, "hint");
  return tip_;
}

bool HoverHint::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Enter:
      if (watched == control_ && !spent_) delay_.start();
      break;
    case QEvent::Leave:
      if (watched == control_) {
        delay_.stop();
        hide();
        spent_ = false;
      }
      break;
    case QEvent::ToolTip: return watched == control_;  // Qt's own timing is not ours
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ApplicationActivate:
    case QEvent::ApplicationDeactivate:
      if (tip_ != nullptr && tip_->isVisible()) hide();
      delay_.stop();
      break;
    default: break;
  }
  return QObject::eventFilter(watched, event);
}

void HoverHint::show() {
  // Only while the program is the foreground application.
  if (QApplication::activeWindow() == nullptr || !control_->underMouse() || control_->toolTip().isEmpty()) return;
  QLabel* const label = tip();
  label->setText(control_->toolTip());
  label->adjustSize();
  // Just below the pointer, kept on its screen.
  QPoint at = QCursor::pos() + QPoint(0, 20);
  if (const QScreen* screen = QGuiApplication::screenAt(QCursor::pos())) {
    const QRect area = screen->availableGeometry();
    at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - label->width())));
    if (at.y() + label->height() > area.bottom()) at.setY(QCursor::pos().y() - 4 - label->height());
  }
  label->move(at);
  // Showing a window makes Qt on Wayland send the pointer that window's
  // cursor; the tip never takes the pointer, so it carries the control's.
  label->setCursor(control_->cursor());
  label->show();
  spent_ = true;
  shown_.start();
  qApp->installEventFilter(this);  // key presses and clicks anywhere hide it
}

void HoverHint::hide() {
  shown_.stop();
  qApp->removeEventFilter(this);
  if (tip_ != nullptr) tip_->hide();
}

}  // namespace kalto
