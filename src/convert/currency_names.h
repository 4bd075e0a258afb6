#pragma once
// The names kalto-convert knows a currency by: its ISO 4217 code, its
// country and currency names as the window shows them, the currency's
// English name and common spellings, and the country's own name. Names are
// compared folded: in any case, accents optional, blanks, hyphens, points
// and apostrophes ignored.

#include <string_view>
#include <vector>

namespace kalto::convert {

inline constexpr int kEuro = -1;

// The rows (of kAllCurrencies, or kEuro) that `name` may stand for: one,
// none for an unknown name, several for a name they share. The ECU (XEU)
// is the euro, which replaced it one for one.
//   "FRF", "france", "Francs" -> {0}     "Deutsche Mark", "Germany", "Deutschland" -> {1}
//   "Ελλάδα", "drachma", "GRÈCE" -> {11} "EUR", "euros" -> {kEuro}
//   "franc" -> {0, 6, 9}                 "BGN", "лев", "Bulgaria" -> {20}    "XYZ" -> {}
std::vector<int> CurrenciesNamed(std::string_view name);

}  // namespace kalto::convert
