#pragma once
// Reading and writing decimal numbers, digit for digit, with the current
// decimal separator. Nothing here reads the process locale: the window layer
// hands the user's separator over with SetDecimalSeparator. No thousand
// separator is accepted or produced. The examples below use ",".

#include <string>
#include <string_view>

#include "conversion/extended.h"

namespace kalto {

// The separator that the three operations below read and write (default ".").
void SetDecimalSeparator(char separator);
char DecimalSeparator();

// Reads a number. Grammar, in order: blanks (the space character only), an
// optional sign, digits, optionally the separator and more digits (these two
// parts together hold at least one character), optionally an exponent ("E" or
// "e", an optional sign, digits; reading stops right after the digit that
// brings its value to 500 or more), blanks, end of text.
// The value: each digit is accumulated as acc * 10 + digit, then scaled by
// 10^(exponent - fraction digits) (power-of-ten scaling, every step rounded to
// nearest extended); a scale of -5120 or less gives zero; "-" negates last.
// Fails with EConvertError "'<text>' is not a valid floating point value"
// (the whole text, unchanged) when the text has another shape or any step
// passes the largest extended value. Raises no floating-point exception and
// leaves the caller's floating-point state as it was. Linear in the length.
//   "12,5", " +12,5 ", "0012,500" -> 12.5      ","     -> 0
//   "1,5e+3" -> 1500    "1E" -> 1    "1E600" -> about 1e600
//   "", "1 000", "12a", "1.5", "1E5000"  -> EConvertError
Extended TextToNumber(std::string_view text);

// The general rendering, at most 15 significant digits and no trailing
// zeros; the exponent form when the decimal exponent is above 15 or below -3.
// Infinity gives "INF" or "-INF", NaN "NAN".
//   6.55957 -> "6,55957"   1e15 -> "1E15"   1e-4 -> "0,0001"
//   1e-5 -> "1E-5"   -1.2345e-10 -> "-1,2345E-10"   -0.0 -> "0"
std::string NumberToText(Extended value);

// Rendering with a pattern: "0" for a whole number, or "0." followed by the
// number of decimals wanted as "0"s (the program uses "0.00"). The value is
// rounded half away from zero at the last decimal, applied to its
// 18-significant-digit expansion; a value that rounds to zero has no sign.
// A magnitude that rounds to 10^18 or more, infinity and NaN fall back to
// NumberToText. Throws std::invalid_argument for any other pattern.
//   ("0.00", 152.449) -> "152,45"    ("0.00", 0.005) -> "0,01"
//   ("0.00", -0.004)  -> "0,00"      ("0.00", 2.675) -> "2,67" (held below the half)
//   ("0.00", 6.55957e18) -> "6,55957E18"
std::string NumberToPatternText(std::string_view pattern, Extended value);

}  // namespace kalto
