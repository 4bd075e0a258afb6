#pragma once
// The window's pictures on screens of any density. Each is drawn three
// times, at its size in pixels, at twice and at three times that size
// ("NAME@2x", "NAME@3x"); which one a screen shows is form/drawing.h's
// rule.

#include <QImage>

class QString;

namespace kalto {

// The drawn picture that suits `ratio` device pixels per pixel, or the
// first where that drawing is missing; its device pixel ratio says which.
// Null when there is none.
QImage DrawnPicture(const QString& resource, const char* format, qreal ratio);

// `picture` with exactly `ratio` device pixels per pixel: scaled smoothly
// from its own ratio when it differs.
QImage AtRatio(const QImage& picture, qreal ratio);

}  // namespace kalto
