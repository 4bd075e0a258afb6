#include "qt/shape.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "form/drawing.h"
#include "qt/device_frame.h"
#include "qt/form_qt.h"

namespace kalto {

Shape::Shape(Figure figure, const QColor& fill, QWidget* parent) : QWidget(parent), figure_(figure), fill_(fill) {}

void Shape::paintEvent(QPaintEvent*) {
  // The corner ellipse's radius; each row near the top or bottom edge starts
  // that many pixels in, less one per row: 2, 1, 0 for a 6 px ellipse.
  const int radius = figure_ == Figure::RoundRect ? form::CornerDiameter({0, 0, width(), height()}) / 2 : 0;
  const auto logicalInset = [&](int y) { return std::max(0, radius - 1 - std::min(y, height() - 1 - y)); };

  // Drawn row by row on device pixels, the outline the scale's line wide.
  QPainter painter(this);
  const DeviceArea device = ToDevicePixels(painter, rect());
  const QRect& area = device.pixels;
  const int line = device.line;
  const qreal scale = devicePixelRatioF();
  const auto inset = [&](int row) {
    const int logicalRow = std::clamp(static_cast<int>((row + 0.5) / scale), 0, height() - 1);
    return static_cast<int>(std::lround(logicalInset(logicalRow) * scale));
  };
  const QColor outline = ToQColor(form::kShapeOutline);
  for (int row = 0; row < area.height(); ++row) {
    const int y = area.top() + row;
    const int left = inset(row);
    const int right = area.width() - left;  // one past the last
    const bool edge = row < line || row >= area.height() - line;
    painter.fillRect(area.left() + left, y, right - left, 1, edge ? outline : fill_);
    if (edge) continue;
    // The sides, and where the rows toward the edge start further in, the
    // outline along this row up to them.
    const int outer = inset(row < area.height() / 2 ? row - line : row + line);
    const int run = std::max(line, outer - left);
    painter.fillRect(area.left() + left, y, run, 1, outline);
    painter.fillRect(area.left() + right - run, y, run, 1, outline);
  }
}

}  // namespace kalto
