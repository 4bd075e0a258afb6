#include "conversion/converter.h"

#include <exception>

#include <cfloat>

#include "conversion/currency_table.h"
#include "conversion/decimal_text.h"
#include "conversion/narrowing.h"

namespace kalto {
namespace {

static_assert(FLT_EVAL_METHOD == 0, "double arithmetic must round to double at every step");

// The result text for the text of an entry box: "0" for an empty box,
// otherwise the amount read, narrowed to a double, put through `operation`,
// narrowed again, rendered with two decimals and followed by `unit`.
template <typename Operation>
std::string ConvertedAmount(std::string_view amountText, Operation operation, std::string_view unit,
                            const NumberFormat& format, double* unrounded) {
  if (unrounded) *unrounded = 0;
  if (amountText.empty()) return "0";
  const double amount = ToDouble(TextToNumber(amountText, format));
  // Plain double arithmetic, the same on every CPU.
  const double result = FiniteResult(operation(amount));
  if (unrounded) *unrounded = result;
  return NumberToFixedText(Extended::FromDouble(result), 2, format) + std::string(unit);
}

}  // namespace

std::string CurrencyToEuroText(std::string_view amountText, double rate, const NumberFormat& format,
                               double* unrounded) {
  return ConvertedAmount(
      amountText, [rate](double amount) { return amount / rate; }, " Euros", format, unrounded);
}

std::string EuroToCurrencyText(std::string_view amountText, double rate, std::string_view unitName,
                               const NumberFormat& format, double* unrounded) {
  std::string unit(1, ' ');  // appended, not joined with +: GCC 12 at -O3 sees a false overlap there
  unit += unitName;
  return ConvertedAmount(
      amountText, [rate](double amount) { return amount * rate; }, unit, format, unrounded);
}

std::string CurrencyTitle(std::string_view unitName) { return std::string(unitName) + "  >  Euros"; }

std::string EuroTitle(std::string_view unitName) { return "Euros  >  " + std::string(unitName); }

std::string RateText(double rate, const NumberFormat& format) {
  return NumberToText(Extended::FromDouble(rate), format);
}

std::string RateLine(double rate, std::string_view unitName, const NumberFormat& format) {
  return "1 Euros  =  " + RateText(rate, format) + " " + std::string(unitName);
}

Converter::Converter(ConverterView& view, const NumberFormat& format)
    : view_(view), format_(format), rate_(kCurrencies.front().rate), unitName_(kCurrencies.front().name) {}

void Converter::SelectCountry() {
  if (const auto row = CurrencyAt(view_.SelectedCountry())) {
    view_.Show(Display::Country, std::string(row->country));
    rate_ = row->rate;
    unitName_ = row->name;
  }
  view_.Show(Display::CurrencyTitle, CurrencyTitle(unitName_));
  view_.Show(Display::EuroTitle, EuroTitle(unitName_));
  view_.Show(Display::CurrencyUnit, unitName_);
  view_.Show(Display::RateLine, RateLine(rate_, unitName_, format_));

  // Both results follow the new currency, whatever the boxes hold: a box
  // holding "0" no longer leaves the other result in the old currency, and
  // a box that fails shows no result rather than one at the old rate. The
  // first failure is reported.
  std::exception_ptr first;
  const auto refresh = [&](void (Converter::*convert)(), Display result) {
    try {
      (this->*convert)();
    } catch (...) {
      view_.Show(result, "");
      if (!first) first = std::current_exception();
    }
  };
  refresh(&Converter::ConvertEuroAmount, Display::CurrencyResult);
  refresh(&Converter::ConvertCurrencyAmount, Display::EuroResult);
  if (first) std::rethrow_exception(first);
}

void Converter::ConvertCurrencyAmount() {
  view_.ApplyBackground();
  view_.Show(Display::EuroResult, CurrencyToEuroText(view_.AmountText(AmountBox::Currency), rate_, format_));
}

void Converter::ConvertEuroAmount() {
  view_.Show(Display::CurrencyResult, EuroToCurrencyText(view_.AmountText(AmountBox::Euro), rate_, unitName_, format_));
}

}  // namespace kalto
