/*
 * Narrows the locale's decimal point to one char: "," stays ",", while the Arabic U+066B becomes
 * ".".
 */
#include "window/locale_separator.h"

#include <QLocale>

namespace kalto {

char DecimalSeparatorOf(const QLocale& locale) {
  const QString point = locale.decimalPoint();
  if (point.size() != 1 || point.front().unicode() >= 0x80) return '.';
  return static_cast<char>(point.front().unicode());
}

}  // namespace kalto
