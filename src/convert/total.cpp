/*
 * Sums amounts as strings of decimal digits counted in cents. Add puts each amount's magnitude
 * into one of two sums by its sign, and Text subtracts the smaller sum from the larger, so neither
 * string needs a sign.
 */
#include "convert/total.h"

#include <cstdint>

#include "conversion/exact_decimal.h"

namespace kalto::convert {

void Total::Add(std::string_view amount, const NumberFormat& format) {
  std::size_t i = 0;
  const bool negative = !amount.empty() && amount[0] == '-';
  if (negative) ++i;
  std::string digits;
  std::int64_t scale = 2;  // cents
  bool fraction = false;
  for (; i < amount.size() && amount[i] != 'E'; ++i) {
    if (amount[i] == format.decimalSeparator) {
      fraction = true;
    } else {
      digits += amount[i];
      if (fraction) --scale;
    }
  }
  // scale is now the number of zeros that turn digits into cents: "6,55957E18" gives 655957 and 2
  // - 5 + 18 = 15.
  if (i < amount.size()) scale += std::stoll(std::string(amount.substr(i + 1)));
  // Shown results never hold less than a cent.
  const std::string cents = exact::Trimmed(scale >= 0 ? exact::Shifted(digits, static_cast<std::size_t>(scale))
                                                      : exact::RoundedOff(digits, static_cast<std::size_t>(-scale)));
  std::string& sum = negative ? negativeCents_ : positiveCents_;
  sum = exact::Plus(sum, cents);
}

std::string Total::Text(const NumberFormat& format) const {
  const bool negative = exact::Compare(positiveCents_, negativeCents_) < 0;
  std::string cents =
      negative ? exact::Minus(negativeCents_, positiveCents_) : exact::Minus(positiveCents_, negativeCents_);
  // Leaves at least one digit before the separator: "5" becomes "005", shown as "0,05".
  if (cents.size() < 3) cents.insert(0, 3 - cents.size(), '0');
  return (negative ? "-" : "") + cents.substr(0, cents.size() - 2) + format.decimalSeparator +
         cents.substr(cents.size() - 2);
}

}  // namespace kalto::convert
