#pragma once
// The national currencies that the euro replaced, at their fixed rates:
// the window's twelve first, then those replaced since, which
// kalto-convert converts too.

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace kalto {

struct Currency {
  std::string_view code;          // ISO 4217
  std::string_view country;       // as the country list and LabelPays show it
  std::string_view name;          // used unchanged after an amount: no plural form
  double rate;                    // currency units per euro, as the window converts
  std::string_view officialRate;  // as fixed in law: six significant figures
  int legalDecimals;              // the law's method rounds amounts to 10^-legalDecimals units
  int spreadsheetDecimals;        // the spreadsheets' EUROCONVERT rounds them to these
  std::string_view fixedOn;       // the day the Council fixed the rate
  std::string_view replacedOn;    // the day the euro became the currency
};

inline constexpr int kCurrencyCount = 12;
inline constexpr int kAllCurrencyCount = 21;

// Every currency, the window's first, in the order of its country list.
extern const std::array<Currency, kAllCurrencyCount> kAllCurrencies;

// The window's twelve, indexed by the country's position in its list.
extern const std::span<const Currency, kCurrencyCount> kCurrencies;

// The row at `position`, or nothing outside 0 to 11.
std::optional<Currency> CurrencyAt(int position);

}  // namespace kalto
