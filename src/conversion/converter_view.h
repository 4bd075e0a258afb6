#pragma once
// What the converter (conversion/converter.h) reads and writes in the
// window: the two boxes, the texts it shows, the selected row and the
// background picture. Each front end implements ConverterView on its
// controls; the layout (form/layout.h) names the control behind each.

#include <string>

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

}  // namespace kalto
