/*
 * Hooks into Qt's accessibility through a factory that looks for a ClickArea on each widget it is
 * asked about. One with a role gets an interface that reports that role and turns the press action
 * into the area's clicked signal; for anything else the factory returns null, which leaves the
 * object to Qt.
 */
#include "window/accessibility.h"

#include <QAccessibleWidget>
#include <QLabel>

#include "window/click_area.h"

namespace kalto {
namespace {

class ClickableAccessible : public QAccessibleWidget {
 public:
  ClickableAccessible(QWidget* control, ClickArea* area) : QAccessibleWidget(control, area->Role()), area_(area) {}

  QString text(QAccessible::Text kind) const override {
    QString text = QAccessibleWidget::text(kind);
    // A label without an accessible name of its own is announced by its visible text.
    if (kind == QAccessible::Name && text.isEmpty()) {
      if (const auto* label = qobject_cast<const QLabel*>(widget())) text = label->text();
    }
    return text;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (action == pressAction()) area_->Press();
  }

 private:
  ClickArea* area_;
};

QAccessibleInterface* Describe(const QString&, QObject* object) {
  auto* control = qobject_cast<QWidget*>(object);
  if (control == nullptr) return nullptr;
  // Direct children only: a deeper search from the window would find the areas of its labels and
  // describe the window itself as a link.
  auto* area = control->findChild<ClickArea*>(QString(), Qt::FindDirectChildrenOnly);
  if (area == nullptr || area->Role() == QAccessible::NoRole) return nullptr;
  return new ClickableAccessible(control, area);
}

}  // namespace

void InstallAccessibility() { QAccessible::installFactory(Describe); }

}  // namespace kalto
