#include "qt/accessible_roles.h"

#include <QAccessibleWidget>
#include <QLabel>

#include "form/layout.h"
#include "qt/form_qt.h"

namespace kalto {
namespace {

class TipAccessible : public QAccessibleWidget {
 public:
  explicit TipAccessible(QLabel* tip) : QAccessibleWidget(tip, QAccessible::ToolTip) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return static_cast<const QLabel*>(widget())->text();
    return QAccessibleWidget::text(kind);
  }
};

QAccessibleInterface* Describe(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr || !widget->isWindow()) return nullptr;
  if (auto* tip = qobject_cast<QLabel*>(widget); tip != nullptr && widget->windowType() == Qt::ToolTip) {
    return new TipAccessible(tip);
  }
  if (widget->objectName() == ToQString(form::kWindow.objectName))
    return new QAccessibleWidget(widget, QAccessible::Window);
  return nullptr;
}

}  // namespace

void InstallAccessibleRoles() { QAccessible::installFactory(Describe); }

}  // namespace kalto
