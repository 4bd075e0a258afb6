#pragma once
// The decimal separator of a locale, as the converter core takes it.

class QLocale;

namespace kalto {

// The locale's decimal point when it is one ASCII character; "." otherwise.
char DecimalSeparatorOf(const QLocale& locale);

}  // namespace kalto
