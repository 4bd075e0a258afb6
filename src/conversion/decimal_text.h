#pragma once
// Reading and writing decimal numbers, digit for digit, with the decimal
// separator of a NumberFormat. Nothing here reads the process locale: the
// window layer makes the format from the user's locale and hands it over.
// No thousand separator is accepted or produced. The examples below use a
// format whose separator is ",".

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "conversion/extended.h"
#include "conversion/number_format.h"

namespace kalto {

// Reads a number. Grammar, in order: blanks (the space character only), an
// optional sign, digits, optionally the separator and more digits (these two
// parts together hold at least one character), optionally an exponent ("E" or
// "e", an optional sign, digits; reading stops right after the digit that
// brings its value to 500 or more), blanks, end of text.
// The value: each digit is accumulated as acc * 10 + digit, then scaled by
// 10^(exponent - fraction digits) (power-of-ten scaling, every step rounded to
// nearest extended); a scale of -5120 or less gives zero; "-" negates last.
// Fails with EConvertError "'<text>' is not a valid floating point value"
// (the whole text, unchanged) when the text has another shape, its stray
// character where the shape breaks (a blank before more text, the second
// separator, the other mark, a sign or an "E" out of place, a letter), or
// when any step passes the largest extended value. Linear in the length.
//   "12,5", " +12,5 ", "0012,500" -> 12.5      ","     -> 0
//   "1,5e+3" -> 1500    "1E" -> 1    "1E600" -> about 1e600
//   "", "1 000", "12a", "1.5", "1E5000"  -> EConvertError
Extended TextToNumber(std::string_view text, const NumberFormat& format);

// The text's parts as TextToNumber's grammar takes them, for a reading of
// its own (kalto-convert's exact one): scanned once, failing nowhere.
// TextToNumber is ValueOfScan(ScanNumber(text)).
struct ScannedNumber {
  std::string_view text;  // the whole text, for a failure's message
  bool negative = false;
  std::string_view wholeDigits, fractionDigits;
  std::int64_t exponent = 0;  // as written, its reading cut at 500 or more
  // Where the shape breaks: no digit nor separator (`strayAt` is where the
  // digits should start), an exponent with more digits than its reading
  // takes, other text after the number (`strayAt` is where).
  enum class Shape { Number, NoMantissa, LongExponent, Trailing } shape = Shape::Number;
  std::size_t strayAt = 0;
};
ScannedNumber ScanNumber(std::string_view text, const NumberFormat& format);

// The value TextToNumber gives, or its failure.
Extended ValueOfScan(const ScannedNumber& number);

// The general rendering, at most 15 significant digits and no trailing
// zeros; the exponent form when the decimal exponent is above 15 or below -3.
// Infinity gives "INF" or "-INF", NaN and unsupported patterns "NAN".
//   6.55957 -> "6,55957"   1e15 -> "1E15"   1e-4 -> "0,0001"
//   1e-5 -> "1E-5"   -1.2345e-10 -> "-1,2345E-10"   -0.0 -> "0"
std::string NumberToText(Extended value, const NumberFormat& format);

inline constexpr int kMaxFixedDecimals = 64;

// Rendering with a fixed number of decimals, 0 to kMaxFixedDecimals (the
// program shows two, the pattern "0.00"); any other count fails with
// std::out_of_range, a fault of the caller. The value is rounded half away
// from zero at the last decimal, applied to its 18-significant-digit
// expansion; a value that rounds to zero has no sign. A magnitude that
// rounds to 10^18 or more, infinity and NaN fall back to NumberToText.
//   (152.449, 2) -> "152,45"    (0.005, 2) -> "0,01"    (152.5, 0) -> "153"
//   (-0.004, 2)  -> "0,00"      (2.675, 2) -> "2,67" (held below the half)
//   (6.55957e18, 2) -> "6,55957E18"
std::string NumberToFixedText(Extended value, int decimals, const NumberFormat& format);

}  // namespace kalto
