/*
 * Turns an amount text into another currency's text by arithmetic on strings of decimal digits.
 * The amount is split into sign, digits and power of ten, and the legal rate into an integer and a
 * count of decimals. Divided and Multiplied combine the two into a whole number of units of the
 * last decimal wanted, which UnitsText then writes out. The public functions differ in how they
 * chain these steps, and so in how often a result is rounded.
 */
#include "conversion/legal_conversion.h"

#include <cstdint>
#include <stdexcept>

#include "conversion/decimal_text.h"
#include "conversion/exact_decimal.h"
#include "conversion/narrowing.h"

namespace kalto {
namespace {

// magnitude * 10^exponent, with a sign.
struct ExactValue {
  bool negative = false;
  // Digits without a sign, so adding 1 to round up moves a negative amount away from zero too.
  std::string magnitude;
  std::int64_t exponent = 0;
};

// The exact value of an amount, once the window's reader has accepted it.
ExactValue ExactAmount(std::string_view text, const NumberFormat& format) {
  const ScannedNumber number = ScanNumber(text, format);
  // Called only for its exception: the double is discarded, and an amount too large for one stops
  // here, before its digit strings are built.
  ToDouble(ValueOfScan(number));  // the window's failures, if any
  ExactValue value;
  value.negative = number.negative;
  value.magnitude = exact::Trimmed(std::string(number.wholeDigits) + std::string(number.fractionDigits));
  // Joining the digits drops the separator, and the exponent makes up for it: "12,50" becomes 1250
  // with exponent -2.
  value.exponent = number.exponent - static_cast<std::int64_t>(number.fractionDigits.size());
  return value;
}

// A rate as fixed in law, "6.55957": 655957 and its 5 decimals.
struct Rate {
  std::uint32_t digits = 0;
  std::int64_t decimals = 0;
};

// Expects digits and at most one point. Trailing zeros count in both fields, so "340.750" gives
// 340750 with 3 decimals, the same value.
Rate OfficialRate(const Currency& currency) {
  Rate rate;
  bool fraction = false;
  for (const char c : currency.officialRate) {
    if (c == '.') {
      fraction = true;
    } else {
      rate.digits = rate.digits * 10 + static_cast<std::uint32_t>(c - '0');
      if (fraction) ++rate.decimals;
    }
  }
  return rate;
}

// round(value / rate * 10^decimals), as an integer of units of 10^-decimals.
ExactValue Divided(const ExactValue& value, Rate rate, int decimals) {
  ExactValue result{value.negative, {}, -decimals};
  // The power of ten left once the rate is taken as an integer. For 1000 at 6.55957 to 2 decimals
  // it is 0 + 5 + 2 = 7, so 10^10 is divided by 655957: quotient 15244, remainder 591492, rounded
  // up to 15245.
  const std::int64_t shift = value.exponent + rate.decimals + decimals;
  if (shift >= 0) {
    exact::Quotient quotient =
        exact::DividedBy(exact::Shifted(value.magnitude, static_cast<std::size_t>(shift)), rate.digits);
    result.magnitude = std::move(quotient.digits);
    // Doubling the remainder avoids halving an odd rate, and 2ULL keeps the product from
    // overflowing 32 bits.
    if (2ULL * quotient.remainder >= rate.digits) result.magnitude = exact::Plus(result.magnitude, "1");
    return result;
  }
  // value / 10^dropped / rate: the digits dropped only tip a remainder just
  // under half the rate over it.
  const std::size_t dropped = static_cast<std::size_t>(-shift);
  const std::string_view magnitude = value.magnitude;
  const std::size_t kept = magnitude.size() > dropped ? magnitude.size() - dropped : 0;
  // With more places dropped than there are digits, the first dropped place is a zero, so it
  // cannot reach a half.
  const bool droppedHalf = dropped <= magnitude.size() && magnitude[kept] >= '5';
  exact::Quotient quotient = exact::DividedBy(magnitude.substr(0, kept), rate.digits);
  const std::uint64_t twice = 2ULL * quotient.remainder;
  result.magnitude = std::move(quotient.digits);
  // The dropped part is below 1, so twice it is below 2 and matters only when `twice` is one short
  // of the rate. For 0.03279785 at 6.55957, 327978 is kept, 655956 + 1 equals the rate and the
  // dropped 5 tips it up to 0.01.
  if (twice >= rate.digits || (twice + 1 == rate.digits && droppedHalf)) {
    result.magnitude = exact::Plus(result.magnitude, "1");
  }
  return result;
}

// round(value * rate * 10^decimals), as an integer of units of 10^-decimals.
ExactValue Multiplied(const ExactValue& value, Rate rate, int decimals) {
  ExactValue result{value.negative, {}, -decimals};
  const std::string product = exact::Times(value.magnitude, rate.digits);
  // For 500 at 1.95583 to 2 decimals, the product 97791500 has shift -3 and rounds to 97792, that
  // is 977.92.
  const std::int64_t shift = value.exponent - rate.decimals + decimals;
  result.magnitude = shift >= 0 ? exact::Shifted(product, static_cast<std::size_t>(shift))
                                : exact::RoundedOff(product, static_cast<std::size_t>(-shift));
  return result;
}

// An integer of units of 10^-decimals, with its decimals and the unit.
std::string UnitsText(const ExactValue& units, std::string_view unit, const NumberFormat& format) {
  const auto decimals = static_cast<std::size_t>(-units.exponent);
  std::string digits = units.magnitude;
  // Guarantees one digit before the separator: 5 with 2 decimals becomes "005", written as 0.05.
  if (digits.size() < decimals + 1) digits.insert(0, decimals + 1 - digits.size(), '0');
  std::string text = units.negative && !units.magnitude.empty() ? "-" : "";
  text.append(digits, 0, digits.size() - decimals);
  if (decimals > 0) {
    text += format.decimalSeparator;
    text.append(digits, digits.size() - decimals, decimals);
  }
  text += ' ';
  text += unit;
  return text;
}

// The value rounded to `decimals`.
ExactValue Rounded(const ExactValue& value, int decimals) { return Multiplied(value, Rate{1, 0}, decimals); }

// The value exactly times the rate.
ExactValue Times(const ExactValue& value, Rate rate) {
  // This count of decimals makes the shift in Multiplied zero, so no digit is rounded off.
  return Multiplied(value, rate, static_cast<int>(rate.decimals - value.exponent));
}

}  // namespace

std::string LegalCurrencyToEuroText(std::string_view amountText, const Currency& currency, const NumberFormat& format,
                                    int decimals) {
  if (amountText.empty()) return "0";
  return UnitsText(Divided(ExactAmount(amountText, format), OfficialRate(currency), decimals), "Euros", format);
}

std::string LegalEuroToCurrencyText(std::string_view amountText, const Currency& currency, const NumberFormat& format,
                                    std::optional<int> decimals) {
  if (amountText.empty()) return "0";
  return UnitsText(
      Multiplied(ExactAmount(amountText, format), OfficialRate(currency), decimals.value_or(currency.legalDecimals)),
      currency.name, format);
}

std::string CrossConversionText(std::string_view amountText, const Currency& from, const Currency& to, int euroDecimals,
                                const NumberFormat& format, std::optional<int> decimals) {
  // Checked before the empty text, so a bad count fails even when there is no amount.
  if (euroDecimals < kLegalEuroDecimals || euroDecimals > kMaxFixedDecimals) {
    throw std::out_of_range("euro decimals must be from 3 to " + std::to_string(kMaxFixedDecimals));
  }
  if (amountText.empty()) return "0";
  // The rounded euros are the exact input of the second step: 100 at 1.95583 gives 51.129, and the
  // digits beyond are gone for good.
  const ExactValue euros = Divided(ExactAmount(amountText, format), OfficialRate(from), euroDecimals);
  return UnitsText(Multiplied(euros, OfficialRate(to), decimals.value_or(to.legalDecimals)), to.name, format);
}

std::string SpreadsheetConversionText(std::string_view amountText, const Currency* from, const Currency* to,
                                      std::optional<int> euroDecimals, bool fullPrecision, const NumberFormat& format) {
  if (amountText.empty()) return "0";
  const ExactValue amount = ExactAmount(amountText, format);
  const int decimals = fullPrecision ? kMaxFixedDecimals : to ? to->spreadsheetDecimals : 2;
  const std::string_view unit = to ? to->name : "Euros";
  // Compares addresses, not contents: a copy of the same currency would go through the conversion
  // below.
  if (from == to) return UnitsText(Rounded(amount, decimals), unit, format);
  // `to` cannot be null here, since two null pointers were equal above.
  if (!from) return UnitsText(Multiplied(amount, OfficialRate(*to), decimals), unit, format);
  if (euroDecimals) {
    const ExactValue euros = Divided(amount, OfficialRate(*from), *euroDecimals);
    return UnitsText(to ? Multiplied(euros, OfficialRate(*to), decimals) : Rounded(euros, decimals), unit, format);
  }
  // amount * to / from, rounded once
  return UnitsText(Divided(to ? Times(amount, OfficialRate(*to)) : amount, OfficialRate(*from), decimals), unit,
                   format);
}

}  // namespace kalto
