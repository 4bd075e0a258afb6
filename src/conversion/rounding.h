#pragma once
// The one rounding routine of the core. The extended operations, the
// narrowing to a double, rounding to an integer and the power-of-ten tables
// all end here, each passing the format it rounds to.

#include <algorithm>
#include <bit>
#include <cstdint>

namespace kalto::detail {

// GCC and Clang give 64-bit targets a 128-bit integer.
__extension__ typedef unsigned __int128 Wide;

// What a result is rounded to: at most `precision` significant bits (1 to
// 64), and no unit in the last place below 2^minExponent (the last place of
// the format's subnormals; 0 for integers).
struct BinaryFormat {
  int precision;
  int minExponent;
};

// significand * 2^exponent, the significand below 2^precision.
struct Rounded {
  std::uint64_t significand;
  int exponent;
};

// (significand + a sliver when `sticky`) * 2^exponent rounded to the
// nearest value of `format`, ties to even; the sliver is less than one unit
// of `significand`'s last bit, so it only breaks ties and pushes a value off
// zero. No exponent range beyond minExponent: overflow is the caller's.
//   (0b1011, 0, {3, -100})  -> 12 (0b11 * 2^2)     (0b101, -1, {64, 0}) -> 2
//   (0b1010, 0, {3, -100})  -> 10 (exact)          (0b111, -1, {64, 0}) -> 4
constexpr Rounded RoundToFormat(Wide significand, int exponent, bool sticky, BinaryFormat format) {
  if (significand == 0) return {0, std::max(exponent, format.minExponent)};
  const int high = std::countl_zero(static_cast<std::uint64_t>(significand >> 64));
  const int width = 128 - (high == 64 ? 64 + std::countl_zero(static_cast<std::uint64_t>(significand)) : high);
  const int shift = std::max(width - format.precision, format.minExponent - exponent);
  if (shift <= 0) return {static_cast<std::uint64_t>(significand), exponent};
  if (shift > width) return {0, exponent + shift};  // below half a unit
  const Wide kept = shift == 128 ? 0 : significand >> shift;
  const Wide rest = significand - (shift == 128 ? 0 : kept << shift);
  const Wide half = Wide{1} << (shift - 1);
  const bool up = rest > half || (rest == half && (sticky || (kept & 1) != 0));
  auto result = static_cast<std::uint64_t>(kept + (up ? 1 : 0));
  int resultExponent = exponent + shift;
  // 1.11...1 rounded up to 10.00...0: one bit too many, and it is even.
  if (format.precision < 64 ? result >> format.precision != 0 : result == 0 && up) {
    result = format.precision < 64 ? result >> 1 : std::uint64_t{1} << 63;
    ++resultExponent;
  }
  return {result, resultExponent};
}

}  // namespace kalto::detail
