#pragma once
// A label as assistive technology reads it, in a role given here: named by
// its text unless it has a name of its own.

#include <QAccessibleWidget>
#include <QLabel>

namespace kalto {

class LabelAccessible : public QAccessibleWidget {
 public:
  LabelAccessible(QLabel* label, QAccessible::Role role) : QAccessibleWidget(label, role) {}

  QString text(QAccessible::Text kind) const override {
    const QString text = QAccessibleWidget::text(kind);
    if (kind == QAccessible::Name && text.isEmpty()) return static_cast<const QLabel*>(widget())->text();
    return text;
  }
};

}  // namespace kalto
