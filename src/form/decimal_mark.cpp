#include "form/decimal_mark.h"

#include <clocale>

namespace kalto::form {

NumberFormat NumberFormatOfMark(std::string_view mark) {
  if (mark.size() != 1 || static_cast<unsigned char>(mark.front()) >= 0x80) return {};
  return {mark.front()};
}

NumberFormat SystemNumberFormat() {
  std::setlocale(LC_ALL, "");
  const std::lconv* conventions = std::localeconv();
  return NumberFormatOfMark(conventions != nullptr && conventions->decimal_point != nullptr ? conventions->decimal_point
                                                                                            : "");
}

}  // namespace kalto::form
