#pragma once
// The converter: the selected currency and the two conversions, written
// against what the window shows (ConverterView), so that the window's
// handlers only delegate here.
//
//   SelectCountry: row -> rate, unit name -> country, titles, unit, rate line
//                  -> ConvertEuroAmount, ConvertCurrencyAmount (refresh, both
//                     run; a failed one empties its result)
//   ConvertCurrencyAmount: apply background, amount / rate -> euro result
//   ConvertEuroAmount:                       amount * rate -> currency result
//
// Failures (EConvertError, EOverflow, or whatever the view throws) leave the
// call (SelectCountry: once both conversions have run); the caller's guard
// reports them.

#include <string>
#include <string_view>

#include "conversion/converter_view.h"
#include "conversion/number_format.h"

namespace kalto {

// Result texts of the two conversions for the text of an entry box: "0" for
// an empty box; otherwise the amount read (TextToNumber), narrowed to a
// double, divided (or multiplied) by the rate in double arithmetic, rendered
// with two decimals and followed by its unit. An amount or a result beyond
// the double range fails with EOverflow. With `unrounded`, the double the
// text was rendered from goes there (0 for an empty box). With "," as
// separator:
//   ("1000", 6.55957)          -> "152,45 Euros"
//   ("100", 6.55957, "Francs") -> "655,96 Francs"
std::string CurrencyToEuroText(std::string_view amountText, double rate, const NumberFormat& format,
                               double* unrounded = nullptr);
std::string EuroToCurrencyText(std::string_view amountText, double rate, std::string_view unitName,
                               const NumberFormat& format, double* unrounded = nullptr);

// Descriptive texts for a currency.
std::string CurrencyTitle(std::string_view unitName);  // "Francs  >  Euros"
std::string EuroTitle(std::string_view unitName);      // "Euros  >  Francs"
std::string RateLine(double rate, std::string_view unitName, const NumberFormat& format);
// "1 Euros  =  6,55957 Francs"
std::string RateText(double rate, const NumberFormat& format);  // "6,55957", as the rate line writes it

class Converter {
 public:
  // Starts at the first row (France) and writes nothing: the window's
  // layout already shows that row's texts.
  Converter(ConverterView& view, const NumberFormat& format);

  // A new selection in the country list: takes the selected row (a position
  // outside the table keeps the state), rewrites the descriptive texts, then
  // re-runs the euro and then the currency conversion, each whatever the
  // other does: a conversion that fails empties its result label (no
  // result at the old rate stays), and the first failure leaves the call
  // once both have run.
  void SelectCountry();
  void ConvertCurrencyAmount();
  void ConvertEuroAmount();

  // A new separator, when the user's settings change: the texts written
  // from now on use it.
  void SetNumberFormat(const NumberFormat& format) { format_ = format; }

 private:
  ConverterView& view_;
  NumberFormat format_;
  double rate_;
  std::string unitName_;
};

}  // namespace kalto
