/*
 * Filters the mouse events of one control and turns a left press and release into a clicked
 * signal. The flag pressed_ links the two events, and consuming them keeps them from the control's
 * own handlers.
 */
#include "window/click_area.h"

#include <QMouseEvent>
#include <QWidget>

namespace kalto {

ClickArea::ClickArea(QWidget* control, QAccessible::Role role) : QObject(control), control_(control), role_(role) {
  control->installEventFilter(this);
}

bool ClickArea::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) pressed_ = true;
      return true;
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton) {
        const bool click = pressed_ && control_->rect().contains(mouse->position().toPoint());
        // Cleared even when the release falls outside, so the release that ends a double click
        // finds no press and emits nothing.
        pressed_ = false;
        if (click) emit clicked();
      }
      return true;
    }
    case QEvent::MouseButtonDblClick:
      return true;
    default:
      return false;
  }
}

}  // namespace kalto
