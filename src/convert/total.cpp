#include "convert/total.h"

#include <cstdint>

#include "conversion/exact_decimal.h"

namespace kalto::convert {

void Total::Add(std::string_view amount, const NumberFormat& format) {
  std::size_t i = 0;
  const bool negative = !amount.empty() && amount[0] == '-';
  if (negative) ++i;
  std::string digits;
  std::int64_t scale = decimals_;
  bool fraction = false;
  for (; i < amount.size() && amount[i] != 'E'; ++i) {
    if (amount[i] == format.decimalSeparator) {
      fraction = true;
    } else {
      digits += amount[i];
      if (fraction) --scale;
    }
  }
  if (i < amount.size()) scale += std::stoll(std::string(amount.substr(i + 1)));
  // Shown results never hold less than the last decimal.
  const std::string units = exact::Trimmed(scale >= 0 ? exact::Shifted(digits, static_cast<std::size_t>(scale))
                                                      : exact::RoundedOff(digits, static_cast<std::size_t>(-scale)));
  std::string& sum = negative ? negativeUnits_ : positiveUnits_;
  sum = exact::Plus(sum, units);
}

std::string Total::Text(const NumberFormat& format) const {
  const bool negative = exact::Compare(positiveUnits_, negativeUnits_) < 0;
  std::string units =
      negative ? exact::Minus(negativeUnits_, positiveUnits_) : exact::Minus(positiveUnits_, negativeUnits_);
  const auto decimals = static_cast<std::size_t>(decimals_);
  if (units.size() < decimals + 1) units.insert(0, decimals + 1 - units.size(), '0');
  const std::string whole = units.substr(0, units.size() - decimals);
  return (negative ? "-" : "") + whole + (decimals > 0 ? format.decimalSeparator + units.substr(whole.size()) : "");
}

}  // namespace kalto::convert
