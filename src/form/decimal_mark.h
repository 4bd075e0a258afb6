#pragma once
// The user's decimal separator, as a native Linux program reads it: from
// the C library's numeric locale. (The Windows front end reads the user's
// regional settings instead.)

#include <string_view>

#include "conversion/number_format.h"

namespace kalto::form {

// The format for a locale's decimal mark: the mark when it is one ASCII
// character, "." otherwise (U+066B, the Arabic decimal separator of ps_AF,
// fa_IR or ar_EG, is two bytes in UTF-8).
//   "," -> ','    "." -> '.'    "\xD9\xAB" -> '.'    "" -> '.'
NumberFormat NumberFormatOfMark(std::string_view mark);

// Takes the process locale from the environment (setlocale(LC_ALL, ""),
// as every native program does at start: LC_ALL, then LC_NUMERIC, then
// LANG) and returns the format of its decimal mark. A locale that does not
// exist leaves the C locale, and so ".".
NumberFormat SystemNumberFormat();

}  // namespace kalto::form
