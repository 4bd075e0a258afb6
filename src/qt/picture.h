#pragma once
// The window's pictures on screens of any density. Each is drawn twice, at
// its size in pixels and at twice that size ("NAME@2x"): a screen of ratio 2
// shows the second as drawn, a ratio between 1 and 2 shows it scaled down
// smoothly, never a small picture scaled up.

#include <QImage>

class QString;

namespace kalto {

// The drawn picture that suits `ratio` device pixels per pixel: the @2x one
// above 1 (where there is one), else the first; its device pixel ratio says
// which. Null when there is none.
QImage DrawnPicture(const QString& resource, const char* format, qreal ratio);

// `picture` with exactly `ratio` device pixels per pixel: scaled smoothly
// from its own ratio when it differs.
QImage AtRatio(const QImage& picture, qreal ratio);

}  // namespace kalto
