#include "conversion/decimal_form.h"

#include <algorithm>
#include <cstdint>

#include "conversion/power_of_ten.h"

namespace kalto::detail {
namespace {

constexpr int kWorkingDigits = 18;

// floor(a / b) for b > 0, whatever the sign of a.
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

std::string DecimalDigits(std::uint64_t n, int width) {
  std::string text;
  for (; n != 0 || static_cast<int>(text.size()) < width; n /= 10) text += static_cast<char>('0' + n % 10);
  return {text.rbegin(), text.rend()};
}

DecimalForm ToDecimalForm(Extended value, int precision, int decimals) {
  DecimalForm form;
  if (value.IsNaN() || value.IsUnsupported()) {
    form.kind = DecimalForm::Kind::NaN;
    return form;
  }
  if (value.IsInfinite()) {
    form.kind = DecimalForm::Kind::Infinite;
    form.negative = value.IsNegative();
    return form;
  }
  if (value.IsZeroOrSubnormal()) return form;

  // First estimate of E from the binary exponent (19728 / 65536 ~ log10 2).
  static const Extended kTen = Extended::FromInteger(10);
  static const Extended kLimit = Extended::FromInteger(1'000'000'000'000'000'000);
  const Extended magnitude = value.Abs();
  int exponent = FloorDiv(magnitude.BinaryExponent() * 19728, 65536) + 1;
  Extended n = ScaleByPowerOfTen(magnitude, kWorkingDigits - exponent).RoundToInteger();
  while (n >= kLimit) {
    n = (n / kTen).RoundToInteger();
    ++exponent;
  }
  std::string digits = DecimalDigits(n.ToUint64(), kWorkingDigits);
  // The estimate can come out one too high for very small values; a leading
  // zero would then count as a significant digit and show in the text.
  while (digits.size() > 1 && digits.front() == '0') {
    digits.erase(0, 1);
    --exponent;
  }

  int keep = exponent + decimals;
  if (keep < 0) return form;
  keep = std::min(keep, precision);
  if (static_cast<std::size_t>(keep) < digits.size()) {
    const bool roundUp = digits[static_cast<std::size_t>(keep)] >= '5';
    digits.resize(static_cast<std::size_t>(keep));
    if (roundUp) {
      while (!digits.empty() && digits.back() == '9') digits.pop_back();
      if (digits.empty()) {
        digits.push_back('1');  // every digit was a 9
        ++exponent;
      } else {
        ++digits.back();
      }
    }
  }
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  if (digits.empty()) return form;

  form.exponent = exponent;
  form.negative = value.IsNegative();
  form.digits = std::move(digits);
  return form;
}

}  // namespace kalto::detail
