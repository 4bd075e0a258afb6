/*
 * Reads text into extended values and writes them back. Reading takes two steps: ScanNumber only
 * splits the text into views and notes where its shape breaks, then ValueOfScan computes the value
 * or throws. Writing starts from ToDecimalForm, which does all the rounding, so the two renderers
 * only place digits, zeros, sign and separator. NumberToFixedText passes what it cannot lay out in
 * 18 whole digits to NumberToText.
 */
#include "conversion/decimal_text.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "conversion/decimal_form.h"
#include "conversion/exceptions.h"
#include "conversion/power_of_ten.h"

namespace kalto {
namespace {

using detail::DecimalForm;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
int DigitValue(char c) { return c - '0'; }

[[noreturn]] void NotANumber(std::string_view text, std::size_t strayAt = EConvertError::kNoStray) {
  throw EConvertError("'" + std::string(text) + "' is not a valid floating point value", strayAt);
}

// Writes `count` digits of `digits` from position `from`, "0" where the
// position lies outside the string.
void AppendDigits(std::string& out, const std::string& digits, int from, int count) {
  // Positions below 0 occur when the exponent is negative: 0.005 at two decimals becomes "1" with
  // E -1, so the decimals run from -1 and come out as "01".
  for (int i = from; i < from + count; ++i) {
    out += i >= 0 && static_cast<std::size_t>(i) < digits.size() ? digits[static_cast<std::size_t>(i)] : '0';
  }
}

std::string NonFiniteText(const DecimalForm& form) {
  if (form.kind == DecimalForm::Kind::NaN) return "NAN";
  return form.negative ? "-INF" : "INF";
}

}  // namespace

// The result holds views into `text`, so the caller's characters must outlive it.
ScannedNumber ScanNumber(std::string_view text, const NumberFormat& format) {
  ScannedNumber number;
  number.text = text;
  const std::size_t end = text.size();
  std::size_t i = 0;
  const auto skipBlanks = [&] {
    while (i < end && text[i] == ' ') ++i;
  };
  const auto digits = [&] {
    const std::size_t from = i;
    while (i < end && IsDigit(text[i])) ++i;
    return text.substr(from, i - from);
  };
  skipBlanks();
  if (i < end && (text[i] == '+' || text[i] == '-')) number.negative = text[i++] == '-';
  number.wholeDigits = digits();
  bool mantissaSeen = !number.wholeDigits.empty();
  if (i < end && text[i] == format.decimalSeparator) {
    ++i;
    // A separator alone is enough: "," leaves both digit views empty and reads as 0.
    mantissaSeen = true;
    number.fractionDigits = digits();
  }
  if (!mantissaSeen) {
    number.shape = ScannedNumber::Shape::NoMantissa;
    // Text that ends where the digits should start, such as "" or "+", has no stray character to
    // point at.
    number.strayAt = i < end ? i : EConvertError::kNoStray;
    return number;
  }
  if (i < end && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool exponentNegative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) exponentNegative = text[i++] == '-';
    // The bound keeps the exponent at 4999 or less, whatever the text's length. "1E5000" stops at
    // 500 with a digit left over, which makes it a LongExponent.
    while (i < end && IsDigit(text[i]) && number.exponent < 500)
      number.exponent = number.exponent * 10 + DigitValue(text[i++]);
    if (exponentNegative) number.exponent = -number.exponent;
    if (i < end && IsDigit(text[i])) {  // an exponent out of any range
      number.shape = ScannedNumber::Shape::LongExponent;
      return number;
    }
  }
  // A blank before more text is where the number stops.
  const std::size_t blanks = i;
  skipBlanks();
  if (i != end) {
    number.shape = ScannedNumber::Shape::Trailing;
    number.strayAt = i > blanks ? blanks : i;
  }
  return number;
}

Extended ValueOfScan(const ScannedNumber& number) {
  const std::string_view text = number.text;
  if (number.shape == ScannedNumber::Shape::NoMantissa) NotANumber(text, number.strayAt);
  // Each digit is accumulated as acc * 10 + digit, every step rounded to
  // extended. While the accumulator stays below 2^63 every step is exact,
  // so a plain integer gives the same value, faster.
  static const Extended kTen = Extended::FromInteger(10);
  // The largest accumulator for which exact * 10 + 9 still fits in 64 bits.
  constexpr std::int64_t kExactLimit = (INT64_MAX - 9) / 10;
  std::int64_t exact = 0;
  bool inexact = false;
  Extended accumulator;
  for (const std::string_view part : {number.wholeDigits, number.fractionDigits}) {
    for (const char c : part) {
      const int digit = DigitValue(c);
      if (!inexact && exact <= kExactLimit) {
        exact = exact * 10 + digit;
        continue;
      }
      // The switch happens once: the digits so far move to extended, and `exact` is not used
      // again.
      if (!inexact) accumulator = Extended::FromInteger(exact);
      inexact = true;
      accumulator = accumulator * kTen + Extended::FromInteger(digit);
      if (accumulator.IsInfinite()) NotANumber(text);
    }
  }
  if (!inexact) accumulator = Extended::FromInteger(exact);
  // These shapes fail only after the digits are accumulated, so a mantissa that overflows is
  // reported without a stray position even when other text follows.
  if (number.shape == ScannedNumber::Shape::LongExponent) NotANumber(text);
  if (number.shape == ScannedNumber::Shape::Trailing) NotANumber(text, number.strayAt);

  const auto fractionDigits = static_cast<std::int64_t>(number.fractionDigits.size());
  // The separator was ignored while accumulating: "1,5e+3" gives 15, scaled by 10^(3 - 1) to 1500.
  const Extended value = detail::ScaleByPowerOfTen(accumulator, number.exponent - fractionDigits);
  if (value.IsInfinite()) NotANumber(text);
  return number.negative ? -value : value;
}

Extended TextToNumber(std::string_view text, const NumberFormat& format) {
  return ValueOfScan(ScanNumber(text, format));
}

std::string NumberToText(Extended value, const NumberFormat& format) {
  const char separator = format.decimalSeparator;
  const DecimalForm form = detail::ToDecimalForm(value, 15, detail::kNoDecimalLimit);
  if (form.kind != DecimalForm::Kind::Finite) return NonFiniteText(form);

  std::string out = form.negative ? "-" : "";
  const std::string& digits = form.digits;
  const int e = form.exponent;
  const int count = static_cast<int>(digits.size());
  if (digits.empty()) {
    out += '0';
  } else if (e > 15 || e < -3) {
    // E counts from 0.d1d2, so the exponent written is E - 1: 1e15 has E 16 and gives "1E15".
    out += digits[0];
    if (count > 1) out += separator + digits.substr(1);
    out += 'E';
    if (e - 1 < 0) out += '-';
    out += detail::DecimalDigits(static_cast<std::uint64_t>(std::abs(e - 1)), 1);
  } else if (e <= 0) {
    out += '0';
    out += separator;
    out.append(static_cast<std::size_t>(-e), '0');
    out += digits;
  } else {
    // Pads with zeros when the digits run out before the separator: "15" with E 4 gives "1500".
    AppendDigits(out, digits, 0, e);
    if (count > e) out += separator + digits.substr(static_cast<std::size_t>(e));
  }
  return out;
}

std::string NumberToFixedText(Extended value, int decimals, const NumberFormat& format) {
  if (decimals < 0 || decimals > kMaxFixedDecimals) {
    throw std::out_of_range("NumberToFixedText: decimals " + std::to_string(decimals) + " outside 0 to " +
                            std::to_string(kMaxFixedDecimals));
  }
  const DecimalForm form = detail::ToDecimalForm(value, 18, decimals);
  // E is tested after rounding, so a value just under 10^18 that rounds up to it has E 19 and
  // falls back too.
  if (form.kind != DecimalForm::Kind::Finite || form.exponent > 18) return NumberToText(value, format);

  std::string out = form.negative ? "-" : "";
  if (form.exponent >= 1) {
    AppendDigits(out, form.digits, 0, form.exponent);
  } else {
    out += '0';
  }
  if (decimals > 0) {
    out += format.decimalSeparator;
    // The decimals continue where the whole part stopped: "15245" with E 3 gives "152", then "45".
    // Zero has no digits, so it gets "00".
    AppendDigits(out, form.digits, form.exponent, decimals);
  }
  return out;
}

}  // namespace kalto
