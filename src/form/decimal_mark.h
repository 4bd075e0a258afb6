#pragma once
// The user's decimal separator. A Linux program reads it from the C
// library's numeric locale, a Windows program from the user's regional
// settings; both give it to the core as a NumberFormat.

#include <string_view>

#include "conversion/number_format.h"

namespace kalto::form {

// The format for a locale's decimal mark: the mark when it is one ASCII
// character, "." otherwise (U+066B, the Arabic decimal separator that
// glibc gives ps_AF, is two bytes in UTF-8).
//   "," -> ','    "." -> '.'    "\xD9\xAB" -> '.'    "" -> '.'
NumberFormat NumberFormatOfMark(std::string_view mark);

// The format of the user's decimal mark. On Windows: the regional
// settings' decimal symbol (LOCALE_SDECIMAL), read anew on each call, so
// that a program calls it again when the settings change. Elsewhere: the
// C library's present numeric locale, which the program's main takes from
// the environment once at start with TakeUsersLocale.
NumberFormat SystemNumberFormat();

// Takes the user's locale from the environment, as setlocale(LC_ALL, "")
// does; when one category names a locale that is not installed (which
// makes that call change nothing), every other category is still taken, and
// the numeric one from the first of LC_ALL, LC_NUMERIC and LANG that names
// an installed locale (none: the C locale, and so "."). So a missing
// LC_TIME or LC_MESSAGES locale never turns "," into ".". Not on Windows,
// whose programs read the regional settings.
#ifndef _WIN32
void TakeUsersLocale();
#endif

}  // namespace kalto::form
