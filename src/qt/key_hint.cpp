#include "qt/key_hint.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QWindow>
#include <utility>

#include "form/placement.h"
#include "qt/tip_label.h"

namespace kalto {

KeyHint::KeyHint(QLineEdit* box) : QObject(box), box_(box) {
  connect(qApp, &QGuiApplication::focusWindowChanged, this, &KeyHint::followFocus);
  connect(box, &QLineEdit::textChanged, this, &KeyHint::followText);
  box->installEventFilter(this);
}

void KeyHint::show(const QString& text, form::DropPlace dropped) {
  if (QApplication::activeModalWidget() != nullptr) return;
  dropPlace_ = std::move(dropped);
  if (tip_ != nullptr && tip_->isVisible() && tip_->text() == text) return;  // the same burst
  if (tip_ == nullptr) {
    tip_ = NewTipLabel(box_, "separatorHint");
    box_->window()->installEventFilter(this);
  }
  tip_->setText(text);
  tip_->adjustSize();
  place();
  tip_->show();
  // Qt tells assistive technology of no tooltip that shows; this one is.
  QAccessibleEvent shown(tip_, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
  box_->setAccessibleDescription(text);
}

void KeyHint::hide() {
  if (tip_ == nullptr || !tip_->isVisible()) return;
  tip_->hide();
  box_->setAccessibleDescription({});
}

void KeyHint::place() {
  const QRect box = box_->geometry();
  const form::Point at = form::KeyHintPosition({box.left(), box.top(), box.width(), box.height()}, tip_->height());
  tip_->move(box_->parentWidget()->mapToGlobal(QPoint(at.x, at.y)));
}

bool KeyHint::eventFilter(QObject* watched, QEvent* event) {
  if (watched == box_) {
    if (event->type() == QEvent::FocusOut) hide();  // one hint at a time: Tab to the other box takes it away
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) hide();
  } else if (event->type() == QEvent::Move && tip_->isVisible()) {
    place();
  }
  return QObject::eventFilter(watched, event);
}

void KeyHint::followText(const QString& text) {
  if (tip_ == nullptr || !tip_->isVisible()) return;  // every key's change: nothing to do without a hint
  if (!form::DroppedKeyHintStays(dropPlace_, text.toStdU16String())) hide();
}

// An error box takes the focus from the window; so does another program.
void KeyHint::followFocus(QWindow* focused) {
  if (focused != box_->window()->windowHandle()) hide();
}

}  // namespace kalto
