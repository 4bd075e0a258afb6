#pragma once
// The converter: the selected currency and the two conversions, written
// against what the window shows (ConverterView) so that the window's
// handlers only delegate here.
//
//   selection (TreeView1Change) -> state (Taux, Monnaie) -> descriptive labels
//                               -> EditEuroChange, EditDeviseChange (refresh)
//   EditDeviseChange: apply background, amount / Taux  -> LabelResultat1
//   EditEuroChange:                     amount * Taux  -> LabelResultat2
//
// Failures (EConvertError, EOverflow, or whatever the view throws) leave the
// handler at once; the caller's guard reports them.

#include <string>
#include <string_view>

namespace kalto {

enum class Box { Devise, Euro };
enum class Label { Pays, Devise, Euro, Monnaie, Taux, Resultat1, Resultat2 };

class ConverterView {
 public:
  virtual ~ConverterView() = default;
  virtual std::string BoxText(Box box) const = 0;
  virtual void SetLabelText(Label label, const std::string& text) = 0;
  // Position of the selected country, or -1 when none is selected.
  virtual int SelectedPosition() const = 0;
  // Called first on every run of the currency-to-euro conversion.
  virtual void ApplyBackground() = 0;
};

// Result texts of the two conversions for the text of an entry box: "0" for
// an empty box; otherwise the amount read (TextToNumber), narrowed to a
// double, divided (or multiplied) by the rate in double arithmetic, rendered
// with "0.00" and followed by its unit. An amount or a result beyond the
// double range fails with EOverflow.
//   ("1000", 6.55957)          -> "152,45 Euros"
//   ("100", 6.55957, "Francs") -> "655,96 Francs"
std::string CurrencyToEuroText(std::string_view boxText, double taux);
std::string EuroToCurrencyText(std::string_view boxText, double taux, std::string_view monnaie);

// Descriptive label texts for a currency.
std::string DeviseTitle(std::string_view monnaie);           // "Francs  >  Euros"
std::string EuroTitle(std::string_view monnaie);             // "Euros  >  Francs"
std::string RateLine(double taux, std::string_view monnaie);  // "1 Euros  =  6,55957 Francs"

class Converter {
 public:
  explicit Converter(ConverterView& view) : view_(view) {}

  // Start state: the first row (France); changes no label.
  void FormCreate();
  // A new selection in the country list: takes the selected row (a position
  // outside the table keeps the state), rewrites the descriptive labels, then
  // re-runs the euro and the currency conversion unless a box holds exactly "0".
  void TreeView1Change();
  void EditDeviseChange();
  void EditEuroChange();

  // Units of the selected currency per euro, and the currency's name.
  double Taux = 0;
  std::string Monnaie;

 private:
  ConverterView& view_;
};

}  // namespace kalto
