/*
 * Chooses one of the drawings a picture resource holds and rescales it to the screen's exact
 * ratio. DrawnPicture yields whole ratios only, so a fractional screen needs AtRatio on its
 * result.
 */
#include "qt/picture.h"

#include <QFile>
#include <QString>

#include "form/drawing.h"

namespace kalto {

QImage DrawnPicture(const QString& resource, const char* format, qreal ratio) {
  const int drawn = form::PictureDrawing(ratio);
  const QString larger = resource + QString("@%1x").arg(drawn);
  if (drawn > 1 && QFile::exists(larger)) {
    QImage picture(larger, format);
    picture.setDevicePixelRatio(drawn);
    return picture;
  }
  return QImage(resource, format);
}

QImage AtRatio(const QImage& picture, qreal ratio) {
  if (picture.isNull() || qFuzzyCompare(picture.devicePixelRatio(), ratio)) return picture;
  // The size without density, times the new ratio: 32 pixels at ratio 2 count as 16, which at
  // ratio 1.5 become 24 pixels.
  const QSizeF size = picture.deviceIndependentSize() * ratio;
  // Smooth scaling works on full colour; an indexed picture is converted first.
  const QImage::Format format = picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
  QImage scaled = picture.convertToFormat(format).scaled(qRound(size.width()), qRound(size.height()),
                                                         Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  scaled.setDevicePixelRatio(ratio);
  return scaled;
}

}  // namespace kalto
