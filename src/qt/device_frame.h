#pragma once
// Drawing on the screen's own pixels: at any scale a line is a whole number
// of device pixels, the same on every side, on the outermost pixels the
// widget paints, with nothing of the widget's fill outside it.

#include <QRect>

class QColor;
class QPainter;
class QRectF;

namespace kalto {

// The device pixels a logical area covers and the line width for its scale
// (form/drawing.h).
struct DeviceArea {
  QRect pixels;
  int line = 1;
};

// Reads `area` (logical coordinates of the painter's widget) on the screen
// and switches the painter to device pixels, until the painter is restored.
DeviceArea ToDevicePixels(QPainter& painter, const QRectF& area);

// Frames `area` with lines of the scale's width. Leaves the painter's
// transform as it found it.
void DrawDeviceFrame(QPainter& painter, const QRectF& area, const QColor& colour);

}  // namespace kalto
