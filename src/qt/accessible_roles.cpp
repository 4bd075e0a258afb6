/*
 * Registers a factory through which Qt gets the accessible roles of tooltip labels and the main
 * window; for other objects it returns null, leaving them to other factories or Qt's default.
 */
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
  if (widget == nullptr || !widget->isWindow()) return nullptr;
  if (auto* tip = qobject_cast<QLabel*>(widget); tip != nullptr && widget->windowType() == Qt::ToolTip) {
    return new LabelAccessible(tip, QAccessible::ToolTip);
  }
  // Matched by object name, so the main window must carry kWindow's.
  if (widget->objectName() == ToQString(form::kWindow.objectName))
    return new QAccessibleWidget(widget, QAccessible::Window);
  return nullptr;
}

}  // namespace

void InstallAccessibleRoles() { QAccessible::installFactory(Describe); }

}  // namespace kalto
