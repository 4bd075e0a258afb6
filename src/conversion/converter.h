#pragma once
// The converter: the selected currency and the two conversions, written
// against what the window shows (ConverterView), so that the window's
// handlers only delegate here.
//
//   SelectCountry: row -> rate, unit name -> country, titles, unit, rate line
//                  -> ConvertEuroAmount, ConvertCurrencyAmount (refresh)
//   ConvertCurrencyAmount: apply background, amount / rate -> euro result
//   ConvertEuroAmount:                       amount * rate -> currency result
//
// Failures (EConvertError, EOverflow, or whatever the view throws) leave the
// call at once; the caller's guard reports them.

#include <string>
#include <string_view>

#include "conversion/number_format.h"

namespace kalto {

// The two entry boxes: an amount in the selected currency, or in euros.
enum class AmountBox { Currency, Euro };

// The texts the converter writes.
enum class Display {
  Country,         // the selected country
  CurrencyTitle,   // "Francs  >  Euros", over the currency box
  EuroTitle,       // "Euros  >  Francs", over the euro box
  CurrencyUnit,    // "Francs", right of the currency box
  RateLine,        // "1 Euros  =  6,55957 Francs"
  EuroResult,      // the currency box's amount in euros
  CurrencyResult,  // the euro box's amount in the currency
};

class ConverterView {
 public:
  virtual ~ConverterView() = default;
  virtual std::string AmountText(AmountBox box) const = 0;
  virtual void Show(Display display, const std::string& text) = 0;
  // Position of the selected country in the list, or -1 when none is.
  virtual int SelectedCountry() const = 0;
  // Called first on every run of the currency-to-euro conversion.
  virtual void ApplyBackground() = 0;
};

// Result texts of the two conversions for the text of an entry box: "0" for
// an empty box; otherwise the amount read (TextToNumber), narrowed to a
// double, divided (or multiplied) by the rate in double arithmetic, rendered
// with two decimals and followed by its unit. An amount or a result beyond
// the double range fails with EOverflow. With "," as separator:
//   ("1000", 6.55957)          -> "152,45 Euros"
//   ("100", 6.55957, "Francs") -> "655,96 Francs"
std::string CurrencyToEuroText(std::string_view amountText, double rate, const NumberFormat& format);
std::string EuroToCurrencyText(std::string_view amountText, double rate, std::string_view unitName,
                               const NumberFormat& format);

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
  // re-runs the euro and then the currency conversion; the first that fails
  // ends the selection.
  void SelectCountry();
  void ConvertCurrencyAmount();
  void ConvertEuroAmount();

  // A new separator, when the user's settings change: the texts written
  // from now on use it.
  void SetNumberFormat(const NumberFormat& format) { format_ = format; }

  // Units of the selected currency per euro, and the currency's name.
  double rate() const { return rate_; }
  const std::string& unitName() const { return unitName_; }

 private:
  ConverterView& view_;
  NumberFormat format_;
  double rate_;
  std::string unitName_;
};

}  // namespace kalto
