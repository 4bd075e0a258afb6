#include "conversion/narrowing.h"

#include <bit>
#include <cstring>

#include "conversion/exceptions.h"

namespace kalto {
namespace {

// GCC and Clang give 64-bit targets a 128-bit integer.
__extension__ typedef unsigned __int128 Wide;

double FromBits(std::uint64_t bits) {
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

}  // namespace

double ToDouble(Extended value) {
  // Halfway between the largest double and 2^1024: this and everything
  // above rounds to infinity.
  static const Extended kOverflowBound = Extended::FromBits(0x43FE, 0xFFFFFFFFFFFFFC00);
  const std::uint64_t sign = value.IsNegative() ? std::uint64_t{1} << 63 : 0;
  if (value.IsNaN()) return FromBits(sign | 0x7FF8000000000000 | value.Significand() >> 11);
  if (value.Abs() >= kOverflowBound) throw EOverflow("Floating point overflow");
  if (value.IsZero()) return FromBits(sign);

  // Round the 64-bit significand once to the double's precision: 53 bits
  // for a normal double, fewer for a subnormal one (down to none).
  const int e = value.BinaryExponent();
  const std::uint64_t significand = value.Significand() << std::countl_zero(value.Significand());
  const int dropped = e >= -1022 ? 11 : 11 + (-1022 - e);  // bits below the double's last one
  if (dropped > 65) return FromBits(sign);                 // below half the smallest subnormal
  const Wide wide = Wide{significand};
  auto kept = static_cast<std::uint64_t>(wide >> dropped);
  const Wide rest = wide & ((Wide{1} << dropped) - 1);
  const Wide half = Wide{1} << (dropped - 1);
  if (rest > half || (rest == half && (kept & 1) != 0)) ++kept;
  if (e >= -1022) {
    // kept holds 53 bits, or 2^53 after a carry, which raises the exponent.
    const std::uint64_t field = static_cast<std::uint64_t>(e + 1023) + (kept >> 53);
    kept = kept >> 53 != 0 ? kept >> 1 : kept;
    return FromBits(sign | field << 52 | (kept & ((std::uint64_t{1} << 52) - 1)));
  }
  // Subnormal: kept counts units of 2^-1074; a carry into bit 52 makes it
  // the smallest normal, which the same bits encode.
  return FromBits(sign | kept);
}

}  // namespace kalto
