#pragma once
// Makes a painted control take every mouse press on its rectangle, so that
// none reaches the window beneath (where a press would start a window move),
// and reports clicks: a left press on the control followed by the left
// release inside it. The second press of a double click arrives as a
// double-click event, not a press, so a double click acts once.

#include <QAccessible>
#include <QObject>

class QWidget;

namespace kalto {

class ClickArea : public QObject {
  Q_OBJECT

 public:
  // Attaches itself to `control`, which owns it. A control that acts on a
  // click tells assistive technology what it is: a button or a link.
  explicit ClickArea(QWidget* control, QAccessible::Role role = QAccessible::NoRole);

  QAccessible::Role Role() const { return role_; }
  // A click made by assistive technology's "press" action.
  void Press() { emit clicked(); }

 signals:
  void clicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* control_;
  QAccessible::Role role_;
  bool pressed_ = false;
};

}  // namespace kalto
