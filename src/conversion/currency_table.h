#pragma once
// The twelve national currencies that the euro replaced, at their fixed rates.

#include <array>
#include <optional>
#include <string_view>

namespace kalto {

struct Currency {
  std::string_view code;          // ISO 4217
  std::string_view country;       // as the country list and LabelPays show it
  std::string_view name;          // used unchanged after an amount: no plural form
  double rate;                    // currency units per euro, as the window converts
  std::string_view officialRate;  // as fixed in law: six significant figures
};

inline constexpr int kCurrencyCount = 12;

// Indexed by the country's position in the country list.
extern const std::array<Currency, kCurrencyCount> kCurrencies;

// The row at `position`, or nothing outside 0 to 11.
std::optional<Currency> CurrencyAt(int position);

}  // namespace kalto
