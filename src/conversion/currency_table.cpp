#include "conversion/currency_table.h"

namespace kalto {

// The spelling "Deutshe Mark" and the shared Belgian and Luxembourg rate are
// the program's own; the Greek rate is the one it has always used, where
// the law's is 340.750. The later rows are named as the window names its
// own, in French. The law rounds a national amount to its sub-unit, or to
// the unit where there is none or national practice says so: whole
// pesetas, escudos, Belgian and Luxembourg francs, lire and drachmas, whose
// sub-units were out of use. The spreadsheets' EUROCONVERT rounds the
// escudo and the drachma to the cent, every other currency as the law.
const std::array<Currency, kAllCurrencyCount> kAllCurrencies{{
    {"FRF", "France", "Francs", 6.55957, "6.55957", 2, 2, "1998-12-31", "1999-01-01"},
    {"DEM", "Allemagne", "Deutshe Mark", 1.95583, "1.95583", 2, 2, "1998-12-31", "1999-01-01"},
    {"NLG", "Pays-Bas", "Florin Néerlandais", 2.20371, "2.20371", 2, 2, "1998-12-31", "1999-01-01"},
    {"ESP", "Espagne", "Pesetas", 166.386, "166.386", 0, 0, "1998-12-31", "1999-01-01"},
    {"PTE", "Portugal", "Escudo", 200.482, "200.482", 0, 2, "1998-12-31", "1999-01-01"},
    {"ATS", "Autriche", "Shilling", 13.7603, "13.7603", 2, 2, "1998-12-31", "1999-01-01"},
    {"BEF", "Belgique", "Francs Belge", 40.3399, "40.3399", 0, 0, "1998-12-31", "1999-01-01"},
    {"FIM", "Finlande", "Mark Finlandais", 5.94573, "5.94573", 2, 2, "1998-12-31", "1999-01-01"},
    {"IEP", "Irlande", "Livre Irlandaise", 0.787564, "0.787564", 2, 2, "1998-12-31", "1999-01-01"},
    {"LUF", "Luxembourg", "Francs Luxembourg", 40.3399, "40.3399", 0, 0, "1998-12-31", "1999-01-01"},
    {"ITL", "Italie", "Lire Italienne", 1936.27, "1936.27", 0, 0, "1998-12-31", "1999-01-01"},
    {"GRD", "Grèce", "Drachme", 333.37, "340.750", 0, 2, "2000-06-19", "2001-01-01"},
    {"SIT", "Slovénie", "Tolar Slovène", 239.640, "239.640", 2, 2, "2006-07-11", "2007-01-01"},
    {"CYP", "Chypre", "Livre Chypriote", 0.585274, "0.585274", 2, 2, "2007-07-10", "2008-01-01"},
    {"MTL", "Malte", "Lire Maltaise", 0.429300, "0.429300", 2, 2, "2007-07-10", "2008-01-01"},
    {"SKK", "Slovaquie", "Couronne Slovaque", 30.1260, "30.1260", 2, 2, "2008-07-08", "2009-01-01"},
    {"EEK", "Estonie", "Couronne Estonienne", 15.6466, "15.6466", 2, 2, "2010-07-13", "2011-01-01"},
    {"LVL", "Lettonie", "Lats Letton", 0.702804, "0.702804", 2, 2, "2013-07-09", "2014-01-01"},
    {"LTL", "Lituanie", "Litas Lituanien", 3.45280, "3.45280", 2, 2, "2014-07-23", "2015-01-01"},
    {"HRK", "Croatie", "Kuna Croate", 7.53450, "7.53450", 2, 2, "2022-07-12", "2023-01-01"},
    {"BGN", "Bulgarie", "Lev Bulgare", 1.95583, "1.95583", 2, 2, "2025-07-08", "2026-01-01"},
}};

const std::span<const Currency, kCurrencyCount> kCurrencies(kAllCurrencies.data(), kCurrencyCount);

std::optional<Currency> CurrencyAt(int position) {
  if (position < 0 || position >= kCurrencyCount) return std::nullopt;
  return kCurrencies[static_cast<std::size_t>(position)];
}

}  // namespace kalto
