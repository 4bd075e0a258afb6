/*
 * Sums amounts as strings of decimal digits, so no binary rounding enters. Positive and negative
 * amounts are kept apart, both counted in the same unit, 10^-decimals_; Add brings each amount to
 * that unit, first widening both sums if it has more decimals. Text takes the smaller sum from the
 * larger.
 */
#include "convert/total.h"

#include <cstdint>

#include "conversion/exact_decimal.h"

namespace kalto::convert {

// Every character before the exponent except the separator is kept as a digit, so the amount must
// already be a valid number.
void Total::Add(std::string_view amount, const NumberFormat& format) {
  std::size_t i = amount.find_first_not_of(' ');
  if (i == std::string_view::npos) return;
  const bool negative = amount[i] == '-';
  if (amount[i] == '-' || amount[i] == '+') ++i;
  std::string digits;
  std::int64_t scale = 0;  // of the digits: they count 10^-scale
  bool fraction = false;
  for (; i < amount.size() && amount[i] != 'E' && amount[i] != 'e' && amount[i] != ' '; ++i) {
    if (amount[i] == format.decimalSeparator) {
      fraction = true;
    } else {
      digits += amount[i];
      if (fraction) ++scale;
    }
  }
  if (i < amount.size() && amount[i] != ' ') {
    ++i;
    const bool exponentNegative = i < amount.size() && amount[i] == '-';
    if (i < amount.size() && (amount[i] == '+' || amount[i] == '-')) ++i;
    // As the window's reader: its digits stop counting at 500 or more.
    std::int64_t exponent = 0;
    for (; i < amount.size() && amount[i] >= '0' && amount[i] <= '9' && exponent < 500; ++i) {
      exponent = exponent * 10 + (amount[i] - '0');
    }
    // "6,55957E18" has scale 5 - 18 = -13, so with two decimals its digits are shifted by 15.
    scale += exponentNegative ? exponent : -exponent;
  }
  // Returns before the decimals of an amount that trims to nothing could widen the sum.
  if (exact::Trimmed(digits).empty()) return;
  if (scale > decimals_) {  // more decimals than the sum has had: it gains them
    const auto more = static_cast<std::size_t>(scale - decimals_);
    if (!positiveUnits_.empty()) positiveUnits_ = exact::Shifted(positiveUnits_, more);
    if (!negativeUnits_.empty()) negativeUnits_ = exact::Shifted(negativeUnits_, more);
    decimals_ = static_cast<int>(scale);
  }
  const std::string units = exact::Trimmed(exact::Shifted(digits, static_cast<std::size_t>(decimals_ - scale)));
  std::string& sum = negative ? negativeUnits_ : positiveUnits_;
  sum = exact::Plus(sum, units);
}

std::string Total::Text(const NumberFormat& format) const {
  const bool negative = exact::Compare(positiveUnits_, negativeUnits_) < 0;
  std::string units =
      negative ? exact::Minus(negativeUnits_, positiveUnits_) : exact::Minus(positiveUnits_, negativeUnits_);
  const auto decimals = static_cast<std::size_t>(decimals_);
  // Leaves at least one whole digit: with two decimals, "5" becomes "005", shown as "0,05".
  if (units.size() < decimals + 1) units.insert(0, decimals + 1 - units.size(), '0');
  const std::string whole = units.substr(0, units.size() - decimals);
  return (negative ? "-" : "") + whole + (decimals > 0 ? format.decimalSeparator + units.substr(whole.size()) : "");
}

}  // namespace kalto::convert
