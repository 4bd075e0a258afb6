#pragma once
// The user's decimal separator. A Linux program reads it from the C
// library's numeric locale, a Windows program from the user's regional
// settings; both give it to the core as a NumberFormat.

#include <string_view>

#include "conversion/number_format.h"

namespace kalto::form {

// The format for a locale's decimal mark: the mark when it is one ASCII
// character, "." otherwise (U+066B, the Arabic decimal separator of ps_AF,
// fa_IR or ar_EG, is two bytes in UTF-8).
//   "," -> ','    "." -> '.'    "\xD9\xAB" -> '.'    "" -> '.'
NumberFormat NumberFormatOfMark(std::string_view mark);

// The format of the user's decimal mark. On Windows: the regional
// settings' decimal symbol (LOCALE_SDECIMAL), read anew on each call, so
// that a program calls it again when the settings change. Elsewhere: the
// C library's present numeric locale, which the program's main takes from
// the environment once at start with setlocale(LC_ALL, "") (LC_ALL, then
// LC_NUMERIC, then LANG; a locale that does not exist leaves the C locale,
// and so ".").
NumberFormat SystemNumberFormat();

}  // namespace kalto::form
