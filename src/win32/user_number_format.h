#pragma once
// The decimal separator of the user's regional settings.

#include "conversion/number_format.h"

namespace kalto::win32 {

// The user's LOCALE_SDECIMAL when it is one ASCII character, "." otherwise
// (form/decimal_mark.h). Read again when the system announces a change of
// the regional settings.
NumberFormat UserNumberFormat();

}  // namespace kalto::win32
