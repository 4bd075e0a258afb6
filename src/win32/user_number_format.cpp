/*
 * Asks Windows for the user's decimal separator and turns it into a NumberFormat.
 */
#include "win32/user_number_format.h"

#include <windows.h>

#include "form/decimal_mark.h"
#include "win32/wide_text.h"

namespace kalto::win32 {

NumberFormat UserNumberFormat() {
  wchar_t mark[8] = {};
  const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, mark, 8);
  // The length counts the closing zero: a comma gives 2, so one character is passed.
  return form::NumberFormatOfMark(length > 1 ? Utf8(std::wstring_view(mark, static_cast<std::size_t>(length - 1)))
                                             : "");
}

}  // namespace kalto::win32
