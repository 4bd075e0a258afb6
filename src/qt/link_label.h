#pragma once
// An auto-sized label that acts as a link: a left press on it followed by
// the left release inside it is a click; the second press of a double click
// does not click again. Assistive technology sees a link it can press.

#include "qt/form_label.h"

namespace kalto {

class LinkLabel : public FormLabel {
  Q_OBJECT

 public:
  explicit LinkLabel(QWidget* parent = nullptr);

  // Describes every LinkLabel to assistive technology; called once at start.
  static void installAccessibility();

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  bool pressed_ = false;
};

}  // namespace kalto
