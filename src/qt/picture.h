#pragma once
// The window's pictures on screens of any density. Each is drawn three
// times, at its size in pixels, at twice and at three times that size
// ("NAME@2x", "NAME@3x"): a screen shows the nearest drawing at or above its
// ratio, as drawn at 2 and 3, scaled down smoothly in between, never a
// smaller picture scaled up (but the @3x one above 3).

#include <QImage>

class QString;

namespace kalto {

// The drawn picture that suits `ratio` device pixels per pixel: the @3x one
// above 2, the @2x one above 1 (where there are), else the first; its
// device pixel ratio says which. Null when there is none.
QImage DrawnPicture(const QString& resource, const char* format, qreal ratio);

// `picture` with exactly `ratio` device pixels per pixel: scaled smoothly
// from its own ratio when it differs.
QImage AtRatio(const QImage& picture, qreal ratio);

}  // namespace kalto
