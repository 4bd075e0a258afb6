/*
 * Prepares the picture once, at construction, by keying out one colour; the widget then takes the
 * picture's size and each paint only copies it.
 */
#include "window/close_picture.h"

#include <QPainter>

namespace kalto {

QImage WithTransparentColour(const QImage& picture) {
  // 32 bits per pixel give every pixel an alpha and let a scan line be read as QRgb values.
  QImage image = picture.convertToFormat(QImage::Format_ARGB32);
  if (image.isNull()) return image;
  // Read before the loop, which clears this very pixel.
  const QRgb transparent = image.pixel(0, image.height() - 1);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (line[x] == transparent) line[x] = qRgba(0, 0, 0, 0);
    }
  }
  return image;
}

ClosePicture::ClosePicture(QWidget* parent, const QString& resource)
    : QWidget(parent), picture_(QPixmap::fromImage(WithTransparentColour(QImage(resource)))) {
  setFixedSize(picture_.size());
}

void ClosePicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, picture_);
}

}  // namespace kalto
