#include "conversion/extended.h"

#include <bit>
#include <cstring>
#include <utility>

namespace kalto {
namespace {

// GCC and Clang give 64-bit targets a 128-bit integer.
__extension__ typedef unsigned __int128 Wide;

constexpr int kBias = 16383;
constexpr int kMaxExponent = 0x7FFF;
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;

Extended DefaultNaN() { return Extended::FromBits(0xFFFF, kIntegerBit | kQuietBit); }

Extended Zero(bool negative) { return Extended::FromBits(negative ? 0x8000 : 0, 0); }

// A finite value as significand * 2^exponent, the significand shifted up
// until its top bit is set (zero stays zero).
struct Unpacked {
  bool negative;
  int exponent;
  std::uint64_t significand;
};

Unpacked Unpack(Extended value) {
  const int field = value.SignAndExponent() & 0x7FFF;
  const std::uint64_t significand = value.Significand();
  const int shift = significand == 0 ? 0 : std::countl_zero(significand);
  return {value.IsNegative(), (field == 0 ? 1 : field) - kBias - 63 - shift, significand << shift};
}

// The extended value nearest to (significand + a sliver, if `sticky`) *
// 2^exponent, ties to even, with gradual underflow and overflow to
// infinity. `significand` is not zero.
Extended Round(bool negative, int exponent, Wide significand, bool sticky) {
  const int leading = significand >> 64 != 0 ? std::countl_zero(static_cast<std::uint64_t>(significand >> 64))
                                             : 64 + std::countl_zero(static_cast<std::uint64_t>(significand));
  significand <<= leading;
  exponent -= leading;
  // Now bit 127 is the integer bit: the value is 1.f * 2^(exponent + 127).
  int field = exponent + 127 + kBias;
  if (field >= kMaxExponent) return Extended::Infinity(negative);
  if (field <= 0) {  // subnormal: fewer significant bits, exponent field 0
    const int shift = 1 - field;
    if (shift >= 128) {
      sticky = true;
      significand = 0;
    } else {
      sticky = sticky || (significand & ((Wide{1} << shift) - 1)) != 0;
      significand >>= shift;
    }
    field = 0;
  }
  std::uint64_t high = static_cast<std::uint64_t>(significand >> 64);
  const auto low = static_cast<std::uint64_t>(significand);
  const bool half = (low >> 63) != 0;
  const bool beyondHalf = (low << 1) != 0 || sticky;
  if (half && (beyondHalf || (high & 1) != 0)) {
    ++high;
    if (high == 0) {  // 1.111...1 rounded up to 10.000...0
      high = kIntegerBit;
      ++field;
      if (field >= kMaxExponent) return Extended::Infinity(negative);
    } else if (field == 0 && (high & kIntegerBit) != 0) {
      field = 1;  // the largest subnormal rounded up to the smallest normal
    }
  }
  if (high == 0) return Zero(negative);
  return Extended::FromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | field), high);
}

// The result of an operation with a NaN operand: the NaN quieted; of two,
// the one with the larger significand, as the x87 chooses.
Extended PropagateNaN(Extended a, Extended b) {
  Extended nan = a;
  if (!a.IsNaN() || (b.IsNaN() && (b.Significand() | kQuietBit) > (a.Significand() | kQuietBit))) nan = b;
  return Extended::FromBits(nan.SignAndExponent(), nan.Significand() | kQuietBit);
}

}  // namespace

Extended Extended::FromInteger(std::int64_t value) {
  if (value == 0) return {};
  const bool negative = value < 0;
  const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  return Round(negative, 0, magnitude, false);
}

Extended Extended::FromDouble(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  const bool negative = (bits >> 63) != 0;
  const int field = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (field == 0x7FF) {
    // Infinity, or a NaN whose payload moves up under the integer bit.
    return FromBits(negative ? 0xFFFF : 0x7FFF, kIntegerBit | (fraction << 11));
  }
  if (field == 0 && fraction == 0) return Zero(negative);
  if (field == 0) return Round(negative, -1074, fraction, false);
  return Round(negative, field - 1075, fraction | (std::uint64_t{1} << 52), false);
}

int Extended::BinaryExponent() const {
  const int field = ExponentField();
  return (field == 0 ? 1 : field) - kBias - std::countl_zero(significand_);
}

Extended Extended::RoundToInteger() const {
  if (!IsFinite() || IsZero()) return *this;
  const int e = BinaryExponent();
  if (e >= 63) return *this;  // every bit is an integer bit already
  if (e < -1) return Zero(IsNegative());
  const Unpacked u = Unpack(*this);
  const int fractionBits = -u.exponent;  // 1 to 64
  const Wide whole = Wide{u.significand};
  std::uint64_t integer = static_cast<std::uint64_t>(whole >> fractionBits);
  const Wide rest = whole & ((Wide{1} << fractionBits) - 1);
  const Wide half = Wide{1} << (fractionBits - 1);
  if (rest > half || (rest == half && (integer & 1) != 0)) ++integer;
  if (integer == 0) return Zero(IsNegative());
  return Round(IsNegative(), 0, integer, false);
}

std::uint64_t Extended::ToUint64() const {
  if (!IsFinite() || IsZero() || IsNegative()) return 0;
  const int e = BinaryExponent();
  if (e < 0) return 0;
  const Unpacked u = Unpack(*this);
  return e >= 63 ? u.significand : u.significand >> (63 - e);
}

Extended operator*(Extended a, Extended b) {
  if (a.IsNaN() || b.IsNaN()) return PropagateNaN(a, b);
  const bool negative = a.IsNegative() != b.IsNegative();
  if (a.IsInfinite() || b.IsInfinite()) {
    return a.IsZero() || b.IsZero() ? DefaultNaN() : Extended::Infinity(negative);
  }
  if (a.IsZero() || b.IsZero()) return Zero(negative);
  const Unpacked x = Unpack(a);
  const Unpacked y = Unpack(b);
  return Round(negative, x.exponent + y.exponent, Wide{x.significand} * y.significand, false);
}

Extended operator/(Extended a, Extended b) {
  if (a.IsNaN() || b.IsNaN()) return PropagateNaN(a, b);
  const bool negative = a.IsNegative() != b.IsNegative();
  if (a.IsInfinite()) return b.IsInfinite() ? DefaultNaN() : Extended::Infinity(negative);
  if (b.IsInfinite()) return Zero(negative);
  if (b.IsZero()) return a.IsZero() ? DefaultNaN() : Extended::Infinity(negative);
  if (a.IsZero()) return Zero(negative);
  const Unpacked x = Unpack(a);
  const Unpacked y = Unpack(b);
  // Two long-division steps give 128 quotient bits of x * 2^128 / y; the
  // last remainder only tells whether anything is left (sticky).
  const Wide first = (Wide{x.significand} << 64) / y.significand;  // 2^63 .. 2^65
  const auto remainder = static_cast<std::uint64_t>((Wide{x.significand} << 64) % y.significand);
  const Wide second = (Wide{remainder} << 64) / y.significand;
  const bool rest = (Wide{remainder} << 64) % y.significand != 0;
  const Wide quotient = (first << 63) | (second >> 1);
  return Round(negative, x.exponent - y.exponent - 127, quotient, rest || (second & 1) != 0);
}

Extended operator+(Extended a, Extended b) {
  if (a.IsNaN() || b.IsNaN()) return PropagateNaN(a, b);
  if (a.IsInfinite() || b.IsInfinite()) {
    if (a.IsInfinite() && b.IsInfinite() && a.IsNegative() != b.IsNegative()) return DefaultNaN();
    return a.IsInfinite() ? a : b;
  }
  if (a.IsZero() && b.IsZero()) return Zero(a.IsNegative() && b.IsNegative());
  if (a.IsZero()) return b;
  if (b.IsZero()) return a;
  Unpacked x = Unpack(a);
  Unpacked y = Unpack(b);
  if (y.exponent > x.exponent || (y.exponent == x.exponent && y.significand > x.significand)) std::swap(x, y);
  // x is the larger magnitude. Both sit 63 bits up in 128, leaving room for
  // a carry; y moves down to x's scale, any bit it loses kept as a sticky
  // last bit, which is all that rounding needs of them.
  const Wide big = Wide{x.significand} << 63;
  Wide small = Wide{y.significand} << 63;
  const int distance = x.exponent - y.exponent;
  if (distance >= 127) {
    small = 1;
  } else if (distance > 0) {
    const bool lost = (small & ((Wide{1} << distance) - 1)) != 0;
    small = (small >> distance) | (lost ? 1 : 0);
  }
  const bool sameSign = x.negative == y.negative;
  const Wide sum = sameSign ? big + small : big - small;
  if (sum == 0) return Zero(false);  // x - x is +0 when rounding to nearest
  return Round(x.negative, x.exponent - 63, sum, false);
}

std::partial_ordering operator<=>(Extended a, Extended b) {
  if (a.IsNaN() || b.IsNaN()) return std::partial_ordering::unordered;
  if (a.IsZero() && b.IsZero()) return std::partial_ordering::equivalent;
  if (a.IsNegative() != b.IsNegative()) {
    return a.IsNegative() ? std::partial_ordering::less : std::partial_ordering::greater;
  }
  // Same sign: compare magnitudes, reading any pattern by its value.
  std::partial_ordering magnitude = std::partial_ordering::equivalent;
  if (a.IsInfinite() || b.IsInfinite()) {
    magnitude = a.IsInfinite() == b.IsInfinite() ? std::partial_ordering::equivalent
                : a.IsInfinite()                 ? std::partial_ordering::greater
                                                 : std::partial_ordering::less;
  } else if (a.IsZero() || b.IsZero()) {
    magnitude = a.IsZero() ? std::partial_ordering::less : std::partial_ordering::greater;
  } else {
    const Unpacked x = Unpack(a);
    const Unpacked y = Unpack(b);
    magnitude = x.exponent != y.exponent ? x.exponent <=> y.exponent : x.significand <=> y.significand;
  }
  if (!a.IsNegative()) return magnitude;
  return magnitude == std::partial_ordering::less      ? std::partial_ordering::greater
         : magnitude == std::partial_ordering::greater ? std::partial_ordering::less
                                                       : magnitude;
}

}  // namespace kalto
