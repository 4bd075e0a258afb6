#pragma once
// The number format of the user's locale, as the converter core takes it.

#include "conversion/number_format.h"

class QLocale;

namespace kalto {

// The locale's decimal point when it is one ASCII character; "." otherwise.
NumberFormat NumberFormatOfLocale(const QLocale& locale);

// The format of the system locale (LC_ALL, then LC_NUMERIC, then LANG).
NumberFormat SystemNumberFormat();

}  // namespace kalto
