/*
 * Turns a left press and its release into one clicked signal, which the accessible press action
 * emits directly, without touching pressed_.
 */
#include "qt/link_label.h"

#include <QMouseEvent>

#include "qt/label_accessible.h"

namespace kalto {
namespace {

class LinkAccessible : public LabelAccessible {
 public:
  explicit LinkAccessible(LinkLabel* link) : LabelAccessible(link, QAccessible::Link) {}

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (action == pressAction()) emit static_cast<LinkLabel*>(widget())->clicked();
  }
};

QAccessibleInterface* Describe(const QString&, QObject* object) {
  auto* link = qobject_cast<LinkLabel*>(object);
  // Null lets Qt go on to other factories, so other objects keep their own interface.
  return link != nullptr ? new LinkAccessible(link) : nullptr;
}

}  // namespace

LinkLabel::LinkLabel(QWidget* parent) : FormLabel(Sizing::Auto, parent) {}

void LinkLabel::installAccessibility() { QAccessible::installFactory(Describe); }

void LinkLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pressed_ = true;
  event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // The release arrives here even when the pointer has left the label, so dragging off cancels the
  // click.
  const bool click = pressed_ && rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click) emit clicked();
}

// QWidget's default calls mousePressEvent, which would set pressed_ again and let the second
// release click.
void LinkLabel::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

}  // namespace kalto
