#include "qt/device_frame.h"

#include "form/drawing.h"

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QTransform>
#include <QtMath>

namespace kalto {

DeviceArea ToDevicePixels(QPainter& painter, const QRectF& area) {
  const QTransform toDevice = painter.deviceTransform();
  const QRectF onScreen = toDevice.mapRect(area);
  // The pixels the widget owns on the screen: Qt rounds its edges to the
  // nearest pixel boundary (173.75 to 174, 208.5 to 209).
  const QPoint topLeft(qRound(onScreen.left()), qRound(onScreen.top()));
  const QPoint end(qRound(onScreen.right()), qRound(onScreen.bottom()));  // one past the last
  painter.setWorldTransform(toDevice.inverted() * painter.worldTransform());
  return {QRect(topLeft, end - QPoint(1, 1)), form::LineWidth(toDevice.m11())};
}

void DrawDeviceFrame(QPainter& painter, const QRectF& area, const QColor& colour) {
  painter.save();
  const DeviceArea device = ToDevicePixels(painter, area);
  const QRect& r = device.pixels;
  const int line = device.line;
  painter.fillRect(r.left(), r.top(), r.width(), line, colour);
  painter.fillRect(r.left(), r.bottom() + 1 - line, r.width(), line, colour);
  painter.fillRect(r.left(), r.top(), line, r.height(), colour);
  painter.fillRect(r.right() + 1 - line, r.top(), line, r.height(), colour);
  painter.restore();
}

}  // namespace kalto
