#pragma once
// The conversions as the euro's rules lay them down, in exact decimal
// arithmetic on the rates as fixed in law (Currency::officialRate, six
// significant figures, the drachma at 340.750): no binary rounding enters.
//
// The amount text is read with the window's grammar and must be one the
// window accepts (TextToNumber, then the double range): it fails as the
// window does, with EConvertError or EOverflow. An empty text gives "0".
// Results are rounded to the cent of the euro and to the currency's own
// unit (Currency::legalDecimals: the cent, or the whole lira, peseta ...),
// or to `decimals` given; they are written in full with those decimals and
// the format's separator, never in the exponent form, followed by a blank
// and the unit; a result that rounds to zero has no sign. Halves are
// rounded away from zero. With "," as separator:
//   LegalCurrencyToEuroText("1000", France)  -> "152,45 Euros"
//   LegalEuroToCurrencyText("500", Germany)  -> "977,92 Deutshe Mark"   (the window: 977,91)
//   LegalEuroToCurrencyText("50", Italy)     -> "96814 Lire Italienne"
//   CrossConversionText("100", Germany, France, 3) -> "335,38 Francs"

#include <optional>
#include <string>
#include <string_view>

#include "conversion/currency_table.h"
#include "conversion/number_format.h"

namespace kalto {

inline constexpr int kLegalEuroDecimals = 3;

// The exact quotient by the rate, rounded to the cent (or `decimals`).
std::string LegalCurrencyToEuroText(std::string_view amountText, const Currency& currency, const NumberFormat& format,
                                    int decimals = 2);

// The exact product by the rate, rounded to the currency's unit (or `decimals`).
std::string LegalEuroToCurrencyText(std::string_view amountText, const Currency& currency, const NumberFormat& format,
                                    std::optional<int> decimals = std::nullopt);

// From one national currency to another: to euros rounded to `euroDecimals`
// (kLegalEuroDecimals or more, as the rules allow; up to kMaxFixedDecimals),
// then to the second currency rounded to its unit (or `decimals`). Any
// other count fails with std::out_of_range, a fault of the caller.
std::string CrossConversionText(std::string_view amountText, const Currency& from, const Currency& to, int euroDecimals,
                                const NumberFormat& format, std::optional<int> decimals = std::nullopt);

// The spreadsheets' EUROCONVERT, done exactly: from `from` to `to` (nullptr
// for the euro, not both) on the same rates. From a currency, the euros are
// rounded to `euroDecimals` when given (to the euro too, before its cent),
// else kept exact; the result is rounded to Currency::spreadsheetDecimals
// (the euro's cent), or with `fullPrecision` to kMaxFixedDecimals. From a
// currency to itself: the amount, rounded as a result.
//   SpreadsheetConversionText("50", nullptr, Italy, {}, false)    -> "96814 Lire Italienne"
//   SpreadsheetConversionText("100", Portugal, Greece, {}, false) -> "169,97 Drachme"
std::string SpreadsheetConversionText(std::string_view amountText, const Currency* from, const Currency* to,
                                      std::optional<int> euroDecimals, bool fullPrecision, const NumberFormat& format);

}  // namespace kalto
