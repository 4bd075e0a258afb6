#include "window/close_button.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>

namespace kalto {
namespace {

// The picture with every pixel of its bottom-left pixel's colour masked out.
QPixmap WithTransparentColour(const QImage& image) {
  QPixmap picture = QPixmap::fromImage(image);
  if (!image.isNull()) {
    picture.setMask(picture.createMaskFromColor(image.pixelColor(0, image.height() - 1), Qt::MaskInColor));
  }
  return picture;
}

}  // namespace

CloseButton::CloseButton(const QString& pictureResource, QWidget* parent)
    : QAbstractButton(parent), picture_(WithTransparentColour(QImage(pictureResource, "PNG"))) {
  setFocusPolicy(Qt::NoFocus);
  setFixedSize(picture_.size());
}

QSize CloseButton::sizeHint() const { return picture_.size(); }

void CloseButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, picture_);
}

// The second press of a double click: the first click has already acted.
void CloseButton::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

}  // namespace kalto
