#include "conversion/converter.h"

#include "conversion/currency_table.h"
#include "conversion/decimal_text.h"
#include "conversion/narrowing.h"

namespace kalto {
namespace {

// The result text for the text of an entry box: "0" for an empty box,
// otherwise the amount read, narrowed to a double, put through `operation`,
// narrowed again, rendered with two decimals and followed by `unit`.
template <typename Operation>
std::string ConvertedAmount(std::string_view boxText, Operation operation, std::string_view unit) {
  if (boxText.empty()) return "0";
  const double amount = ToDouble(TextToNumber(boxText));
  // Plain double arithmetic: an infinite result is the overflow of its rounding.
  const double result = ToDouble(operation(amount));
  return NumberToPatternText("0.00", result) + std::string(unit);
}

}  // namespace

std::string CurrencyToEuroText(std::string_view boxText, double taux) {
  return ConvertedAmount(boxText, [taux](double amount) { return amount / taux; }, " Euros");
}

std::string EuroToCurrencyText(std::string_view boxText, double taux, std::string_view monnaie) {
  std::string unit = " ";
  unit += monnaie;
  return ConvertedAmount(boxText, [taux](double amount) { return amount * taux; }, unit);
}

std::string DeviseTitle(std::string_view monnaie) { return std::string(monnaie) + "  >  Euros"; }

std::string EuroTitle(std::string_view monnaie) { return "Euros  >  " + std::string(monnaie); }

std::string RateLine(double taux, std::string_view monnaie) {
  return "1 Euros  =  " + NumberToText(taux) + " " + std::string(monnaie);
}

void Converter::FormCreate() {
  const Currency& france = kCurrencies.front();
  Taux = france.rate;
  Monnaie = france.name;
}

void Converter::TreeView1Change() {
  if (const auto row = CurrencyAt(view_.SelectedPosition())) {
    view_.SetLabelText(Label::Pays, std::string(row->country));
    Taux = row->rate;
    Monnaie = row->name;
  }
  view_.SetLabelText(Label::Devise, DeviseTitle(Monnaie));
  view_.SetLabelText(Label::Euro, EuroTitle(Monnaie));
  view_.SetLabelText(Label::Monnaie, Monnaie);
  view_.SetLabelText(Label::Taux, RateLine(Taux, Monnaie));

  if (view_.BoxText(Box::Devise) == "0" || view_.BoxText(Box::Euro) == "0") return;
  EditEuroChange();
  EditDeviseChange();
}

void Converter::EditDeviseChange() {
  view_.ApplyBackground();
  view_.SetLabelText(Label::Resultat1, CurrencyToEuroText(view_.BoxText(Box::Devise), Taux));
}

void Converter::EditEuroChange() {
  view_.SetLabelText(Label::Resultat2, EuroToCurrencyText(view_.BoxText(Box::Euro), Taux, Monnaie));
}

}  // namespace kalto
