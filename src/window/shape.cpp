#include "window/shape.h"

#include <QPainter>
#include <algorithm>

namespace kalto {

Shape::Shape(Figure figure, const QColor& fill, QWidget* parent) : QWidget(parent), figure_(figure), fill_(fill) {}

void Shape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(fill_);
  // With a 1 px pen, a rectangle of width - 1 by height - 1 puts the outline
  // on the outermost pixels.
  const QRect box = rect().adjusted(0, 0, -1, -1);
  if (figure_ == Figure::Rectangle) {
    painter.drawRect(box);
    return;
  }
  const double radius = std::min(width(), height()) / 4 / 2.0;
  painter.drawRoundedRect(box, radius, radius);
}

}  // namespace kalto
