#include "conversion/narrowing.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "conversion/exceptions.h"
#include "conversion/rounding.h"

namespace kalto {
namespace {

// A double's 53 significant bits; its last place, 2^-1074, that of its
// smallest subnormal.
constexpr detail::BinaryFormat kDoubleFormat{53, -1074};
constexpr std::uint64_t kQuietNaN = 0x7FF8000000000000;
constexpr std::uint64_t kDefaultNaN = 0xFFF8000000000000;  // the x87's, for an invalid operand

[[noreturn]] void Overflow() { throw EOverflow("Floating point overflow"); }

double FromBits(std::uint64_t bits) {
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

}  // namespace

double ToDouble(Extended value) {
  const std::uint64_t sign = value.IsNegative() ? std::uint64_t{1} << 63 : 0;
  if (value.IsUnsupported()) return FromBits(kDefaultNaN);
  if (value.IsNaN()) return FromBits(sign | kQuietNaN | value.Significand() >> 11);
  if (value.IsInfinite()) Overflow();
  if (value.IsZero()) return FromBits(sign);

  const int field = value.SignAndExponent() & 0x7FFF;
  detail::Rounded rounded =
      detail::RoundToFormat(value.Significand(), (field == 0 ? 1 : field) - 16383 - 63, false, kDoubleFormat);
  if (rounded.significand == 0) return FromBits(sign);  // below half the smallest subnormal
  // The integer bit at bit 52, unless that would pass the subnormals' exponent.
  const int shift = std::min(std::countl_zero(rounded.significand) - 11, rounded.exponent - kDoubleFormat.minExponent);
  rounded.significand <<= shift;
  rounded.exponent -= shift;
  const bool normal = rounded.significand >> 52 != 0;
  const std::uint64_t biased = normal ? static_cast<std::uint64_t>(rounded.exponent + 52 + 1023) : 0;
  // From 2^1024 - 2^970 on, the value rounds past the largest double.
  if (biased >= 0x7FF) Overflow();
  return FromBits(sign | biased << 52 | (rounded.significand & ((std::uint64_t{1} << 52) - 1)));
}

double FiniteResult(double result) {
  if (std::isinf(result)) Overflow();
  return result;
}

}  // namespace kalto
