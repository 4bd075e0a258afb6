#include "qt/shape.h"

#include <QPainter>
#include <algorithm>

namespace kalto {

Shape::Shape(Figure figure, const QColor& fill, QWidget* parent) : QWidget(parent), figure_(figure), fill_(fill) {}

void Shape::paintEvent(QPaintEvent*) {
  // The corner ellipse's radius; each row near the top or bottom edge starts
  // that many pixels in, less one per row: 2, 1, 0 for a 6 px ellipse.
  const int radius = figure_ == Figure::RoundRect ? std::min(width(), height()) / 4 / 2 : 0;
  const auto inset = [&](int y) { return std::max(0, radius - 1 - std::min(y, height() - 1 - y)); };
  QPainter painter(this);
  for (int y = 0; y < height(); ++y) {
    const int left = inset(y);
    const int right = width() - 1 - left;
    const bool edge = y == 0 || y == height() - 1;
    painter.fillRect(QRect(QPoint(left, y), QPoint(right, y)), edge ? QColor(Qt::black) : fill_);
    if (edge) continue;
    painter.fillRect(left, y, 1, 1, Qt::black);
    painter.fillRect(right, y, 1, 1, Qt::black);
    // Where the next row toward the edge starts further in, the outline
    // runs along this row up to it.
    const int outer = inset(y < height() / 2 ? y - 1 : y + 1);
    if (outer > left + 1) {
      painter.fillRect(QRect(QPoint(left, y), QPoint(outer - 1, y)), Qt::black);
      painter.fillRect(QRect(QPoint(right - (outer - 1 - left), y), QPoint(right, y)), Qt::black);
    }
  }
}

}  // namespace kalto
