#include "qt/accessible_roles.h"

#include <QAccessibleWidget>
#include <QLabel>

#include "form/layout.h"
#include "qt/form_qt.h"
#include "qt/label_accessible.h"

namespace kalto {
namespace {

QAccessibleInterface* Describe(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget != nullptr && widget->objectName() == "announcer") {
    return new QAccessibleWidget(widget, QAccessible::Notification);
  }
  if (widget == nullptr || !widget->isWindow()) return nullptr;
  if (auto* tip = qobject_cast<QLabel*>(widget); tip != nullptr && widget->windowType() == Qt::ToolTip) {
    // A dropped key's hint comes unasked: a notification, which Orca
    // speaks as it shows (it leaves tooltips unread by default).
    return new LabelAccessible(
        tip, widget->objectName() == "separatorHint" ? QAccessible::Notification : QAccessible::ToolTip);
  }
  if (widget->objectName() == ToQString(form::kWindow.objectName))
    return new QAccessibleWidget(widget, QAccessible::Window);
  return nullptr;
}

}  // namespace

void InstallAccessibleRoles() { QAccessible::installFactory(Describe); }

}  // namespace kalto
