#include "conversion/currency_table.h"

namespace kalto {

// The spelling "Deutshe Mark" and the shared Belgian and Luxembourg rate are
// the program's own; the Greek rate is the one it has always used.
const std::array<Currency, kCurrencyCount> kCurrencies{{
    {"France", "Francs", 6.55957},
    {"Allemagne", "Deutshe Mark", 1.95583},
    {"Pays-Bas", "Florin Néerlandais", 2.20371},
    {"Espagne", "Pesetas", 166.386},
    {"Portugal", "Escudo", 200.482},
    {"Autriche", "Shilling", 13.7603},
    {"Belgique", "Francs Belge", 40.3399},
    {"Finlande", "Mark Finlandais", 5.94573},
    {"Irlande", "Livre Irlandaise", 0.787564},
    {"Luxembourg", "Francs Luxembourg", 40.3399},
    {"Italie", "Lire Italienne", 1936.27},
    {"Grèce", "Drachme", 333.37},
}};

std::optional<Currency> CurrencyAt(int position) {
  if (position < 0 || position >= kCurrencyCount) return std::nullopt;
  return kCurrencies[static_cast<std::size_t>(position)];
}

}  // namespace kalto
