/*
 * Stateless conversions through which layout values reach Qt widgets.
 */
#pragma once
// The form's plain values (form/layout.h) as Qt's.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <string_view>

#include "form/layout.h"

namespace kalto {

inline QColor ToQColor(form::Rgb rgb) { return {rgb.red, rgb.green, rgb.blue}; }
inline QRect ToQRect(const form::Rect& rect) { return {rect.left, rect.top, rect.width, rect.height}; }
// The length is passed because a string_view need not end in a null; the result owns its copy.
inline QString ToQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
QFont ToQFont(const form::Font& font);

}  // namespace kalto
