/*
 * Reduces the mark the platform reports to a NumberFormat; a failed query or an unusable mark ends
 * in the default one.
 */
#include "form/decimal_mark.h"

#ifdef _WIN32
#include <windows.h>

#include <string>
#else
#include <clocale>
#include <cstdlib>
#endif

namespace kalto::form {

NumberFormat NumberFormatOfMark(std::string_view mark) {
  if (mark.size() != 1 || static_cast<unsigned char>(mark.front()) >= 0x80) return {};
  return {mark.front()};
}

#ifdef _WIN32
NumberFormat SystemNumberFormat() {
  // Only a mark of one ASCII character is kept: its UTF-16 unit is its byte.
  wchar_t mark[8] = {};
  const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, mark, 8);  // with the NUL
  // The length counts the NUL, so 2 means exactly one unit; a failed call returns 0 and is caught
  // here too.
  if (length != 2 || mark[0] >= 0x80) return {};
  return NumberFormatOfMark(std::string(1, static_cast<char>(mark[0])));
}
#else
NumberFormat SystemNumberFormat() {
  const std::lconv* conventions = std::localeconv();
  return NumberFormatOfMark(conventions != nullptr && conventions->decimal_point != nullptr ? conventions->decimal_point
                                                                                            : "");
}

void TakeUsersLocale() {
  if (std::setlocale(LC_ALL, "") != nullptr) return;
  // LC_NUMERIC is left out because the loop below tries its names one at a time: with LC_ALL
  // naming a missing locale, an installed one in LANG still supplies the mark.
  for (const int category : {LC_CTYPE, LC_COLLATE, LC_TIME, LC_MONETARY, LC_MESSAGES}) std::setlocale(category, "");
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* name = std::getenv(variable);
    if (name != nullptr && *name != '\0' && std::setlocale(LC_NUMERIC, name) != nullptr) return;
  }
}
#endif

}  // namespace kalto::form
