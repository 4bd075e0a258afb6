// Speed of the converter core: reading amounts, rendering results and one
// whole keystroke conversion.

#include <string>

#include <benchmark/benchmark.h>

#include "conversion/converter.h"
#include "conversion/decimal_text.h"

namespace kalto {
namespace {

const NumberFormat kComma{','};

void BM_TextToNumberTypicalAmount(benchmark::State& state) {
  const std::string text = "1234,56";
  for (auto _ : state) benchmark::DoNotOptimize(TextToNumber(text, kComma));
}
BENCHMARK(BM_TextToNumberTypicalAmount);

// A long run of zeros followed by a 1: a valid number however long it is.
// The counter bytes_per_second shows whether the time stays linear.
void BM_TextToNumberLongDigits(benchmark::State& state) {
  const std::string text = std::string(static_cast<std::size_t>(state.range(0)) - 1, '0') + "1";
  for (auto _ : state) benchmark::DoNotOptimize(TextToNumber(text, kComma));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TextToNumberLongDigits)->RangeMultiplier(4)->Range(1 << 12, 1 << 20)->Unit(benchmark::kMillisecond);

// "0," and then `range` significant digits: past the 19th every digit is
// accumulated in extended arithmetic.
void BM_TextToNumberSignificantDigits(benchmark::State& state) {
  std::string text = "0,";
  for (std::int64_t i = 0; i < state.range(0); ++i) text += static_cast<char>('1' + i % 9);
  for (auto _ : state) benchmark::DoNotOptimize(TextToNumber(text, kComma));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TextToNumberSignificantDigits)->Arg(20)->Arg(4900);

void BM_NumberToFixedText(benchmark::State& state) {
  const Extended value = Extended::FromDouble(1000 / 6.55957);
  for (auto _ : state) benchmark::DoNotOptimize(NumberToFixedText(value, 2, kComma));
}
BENCHMARK(BM_NumberToFixedText);

// One keystroke in the currency box: read, convert, render, set the label.
class NullView : public ConverterView {
 public:
  std::string AmountText(AmountBox) const override { return text; }
  void Show(Display, const std::string& shown) override { benchmark::DoNotOptimize(shown.data()); }
  int SelectedCountry() const override { return 0; }
  void ApplyBackground() override {}
  std::string text = "152,45";
};

void BM_KeystrokeConversion(benchmark::State& state) {
  NullView view;
  Converter converter(view, kComma);
  for (auto _ : state) converter.ConvertCurrencyAmount();
}
BENCHMARK(BM_KeystrokeConversion);

}  // namespace
}  // namespace kalto
