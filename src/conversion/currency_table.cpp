#include "conversion/currency_table.h"

namespace kalto {

// The spelling "Deutshe Mark" and the shared Belgian and Luxembourg rate are
// the program's own; the Greek rate is the one it has always used, where
// the law's is 340.750.
const std::array<Currency, kCurrencyCount> kCurrencies{{
    {"FRF", "France", "Francs", 6.55957, "6.55957"},
    {"DEM", "Allemagne", "Deutshe Mark", 1.95583, "1.95583"},
    {"NLG", "Pays-Bas", "Florin Néerlandais", 2.20371, "2.20371"},
    {"ESP", "Espagne", "Pesetas", 166.386, "166.386"},
    {"PTE", "Portugal", "Escudo", 200.482, "200.482"},
    {"ATS", "Autriche", "Shilling", 13.7603, "13.7603"},
    {"BEF", "Belgique", "Francs Belge", 40.3399, "40.3399"},
    {"FIM", "Finlande", "Mark Finlandais", 5.94573, "5.94573"},
    {"IEP", "Irlande", "Livre Irlandaise", 0.787564, "0.787564"},
    {"LUF", "Luxembourg", "Francs Luxembourg", 40.3399, "40.3399"},
    {"ITL", "Italie", "Lire Italienne", 1936.27, "1936.27"},
    {"GRD", "Grèce", "Drachme", 333.37, "340.750"},
}};

std::optional<Currency> CurrencyAt(int position) {
  if (position < 0 || position >= kCurrencyCount) return std::nullopt;
  return kCurrencies[static_cast<std::size_t>(position)];
}

}  // namespace kalto
