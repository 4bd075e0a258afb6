#include "qt/close_button.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>

#include "form/drawing.h"
#include "qt/picture.h"

namespace kalto {
namespace {

// The picture for the button's screen, its transparent colour masked out
// before any scaling, so that scaled edges blend with the surface rather
// than with the silver.
QPixmap Transparent(const QString& resource, qreal ratio) {
  const QImage drawn = DrawnPicture(resource, "PNG", ratio);
  if (drawn.isNull()) return {};
  QPixmap picture = QPixmap::fromImage(drawn);
  const form::Pixel key = form::TransparentColourPixel(drawn.height());
  picture.setMask(picture.createMaskFromColor(drawn.pixelColor(key.x, key.y), Qt::MaskInColor));
  return QPixmap::fromImage(AtRatio(picture.toImage(), ratio));
}

}  // namespace

CloseButton::CloseButton(const QString& pictureResource, QWidget* parent)
    : QAbstractButton(parent), picture_(Transparent(pictureResource, devicePixelRatioF())) {
  setFocusPolicy(Qt::NoFocus);
  setFixedSize(picture_.deviceIndependentSize().toSize());
}

QSize CloseButton::sizeHint() const { return picture_.deviceIndependentSize().toSize(); }

void CloseButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, picture_);
}

// The second press of a double click: the first click has already acted.
void CloseButton::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

}  // namespace kalto
