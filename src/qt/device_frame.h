#pragma once
// A frame drawn on the screen's own pixels: at any scale its four lines are
// whole device pixels of one width, on the outermost pixels the widget
// paints, with nothing of the widget's fill outside them.

class QColor;
class QPainter;
class QRectF;

namespace kalto {

// Frames `area` (logical coordinates of the painter's widget) with lines of
// the scale's width rounded (1 device pixel at 1 and 1.25, 2 at 1.5 and 2,
// 3 at 3). Leaves the painter's transform as it found it.
void DrawDeviceFrame(QPainter& painter, const QRectF& area, const QColor& colour);

}  // namespace kalto
