#include "window/shape.h"

#include <QPainter>
#include <algorithm>

namespace kalto {

Shape::Shape(QWidget* parent, Figure figure, const QColor& fill) : QWidget(parent), figure_(figure), fill_(fill) {}

int Shape::CornerSize() const {
  return figure_ == Figure::RoundRect ? std::min(width(), height()) / 4 : 0;
}

void Shape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(fill_);
  // With a 1 px pen, a rectangle of width - 1 by height - 1 puts the outline
  // on the outermost pixels.
  const QRect box = rect().adjusted(0, 0, -1, -1);
  const int corner = CornerSize();
  if (corner == 0) {
    painter.drawRect(box);
  } else {
    painter.drawRoundedRect(box, corner / 2.0, corner / 2.0);
  }
}

}  // namespace kalto
