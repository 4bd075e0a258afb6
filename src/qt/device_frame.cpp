#include "qt/device_frame.h"

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QTransform>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace kalto {

void DrawDeviceFrame(QPainter& painter, const QRectF& area, const QColor& colour) {
  const QTransform toDevice = painter.deviceTransform();
  const QRectF onScreen = toDevice.mapRect(area);
  // The pixels the widget owns on the screen: Qt rounds its edges to the
  // nearest pixel boundary (173.75 to 174, 208.5 to 209).
  const int left = qRound(onScreen.left());
  const int top = qRound(onScreen.top());
  const int right = qRound(onScreen.right());    // one past the last
  const int bottom = qRound(onScreen.bottom());  // one past the last
  const int width = std::max(1, static_cast<int>(std::lround(toDevice.m11())));
  painter.save();
  painter.setWorldTransform(toDevice.inverted() * painter.worldTransform());  // device pixels from here
  painter.fillRect(left, top, right - left, width, colour);
  painter.fillRect(left, bottom - width, right - left, width, colour);
  painter.fillRect(left, top, width, bottom - top, colour);
  painter.fillRect(right - width, top, width, bottom - top, colour);
  painter.restore();
}

}  // namespace kalto
