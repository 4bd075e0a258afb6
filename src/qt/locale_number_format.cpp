/*
 * Reduces a locale to its decimal point.
 */
#include "qt/locale_number_format.h"

#include <QLocale>

namespace kalto {

NumberFormat NumberFormatOfLocale(const QLocale& locale) {
  const QString point = locale.decimalPoint();
  // A point such as Arabic U+066B is one character but above 0x7F, giving the default format.
  if (point.size() != 1 || point.front().unicode() >= 0x80) return {};
  return {static_cast<char>(point.front().unicode())};
}

NumberFormat SystemNumberFormat() { return NumberFormatOfLocale(QLocale::system()); }

}  // namespace kalto
