#include "conversion/extended.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>
#include <utility>

#include "conversion/rounding.h"

namespace kalto {
namespace {

using detail::Wide;

constexpr int kBias = 16383;
constexpr int kMaxExponent = 0x7FFF;
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;
// The last place of the subnormals, 2^(1 - 16383 - 63).
constexpr detail::BinaryFormat kExtendedFormat{64, 1 - kBias - 63};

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
// infinity.
Extended Round(bool negative, int exponent, Wide significand, bool sticky) {
  detail::Rounded rounded = detail::RoundToFormat(significand, exponent, sticky, kExtendedFormat);
  if (rounded.significand == 0) return Zero(negative);
  // Integer bit on top, unless that would pass the subnormals' exponent.
  const int shift = std::min(std::countl_zero(rounded.significand), rounded.exponent - kExtendedFormat.minExponent);
  rounded.significand <<= shift;
  rounded.exponent -= shift;
  const int field = (rounded.significand & kIntegerBit) != 0 ? rounded.exponent + 63 + kBias : 0;
  if (field >= kMaxExponent) return Extended::Infinity(negative);
  return Extended::FromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | field), rounded.significand);
}

// A finite value as it is written after an operation: a pseudo-denormal
// becomes the normal it equals.
Extended Canonical(Extended value) {
  if (!value.IsZeroOrSubnormal() || (value.Significand() & kIntegerBit) == 0) return value;
  return Extended::FromBits(static_cast<std::uint16_t>(value.SignAndExponent() | 1), value.Significand());
}

// The result of an operation on `a` and `b` when one of them is a NaN or
// unsupported, as the x87 chooses it; nothing when neither is.
std::optional<Extended> SpecialResult(Extended a, Extended b) {
  if (a.IsUnsupported() || b.IsUnsupported()) return DefaultNaN();
  if (!a.IsNaN() && !b.IsNaN()) return std::nullopt;
  Extended nan = a.IsNaN() ? a : b;
  if (a.IsNaN() && b.IsNaN()) {
    if (a.IsSignallingNaN() != b.IsSignallingNaN()) {
      nan = a.IsSignallingNaN() ? b : a;
    } else if (a.Significand() != b.Significand()) {
      nan = a.Significand() > b.Significand() ? a : b;
    } else {
      nan = a.IsNegative() ? b : a;
    }
  }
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
    // Infinity, or a NaN whose payload moves up under the integer bit,
    // quieted as it loads.
    return FromBits(negative ? 0xFFFF : 0x7FFF, kIntegerBit | (fraction << 11) | (fraction != 0 ? kQuietBit : 0));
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
  if (IsUnsupported() || IsNaN()) return *SpecialResult(*this, *this);
  if (IsInfinite() || IsZero()) return *this;
  const Unpacked u = Unpack(*this);
  if (u.exponent >= 0) return Canonical(*this);  // every bit is an integer bit already
  const detail::Rounded integer = detail::RoundToFormat(u.significand, u.exponent, false, {64, 0});
  return Round(IsNegative(), integer.exponent, integer.significand, false);
}

std::uint64_t Extended::ToUint64() const {
  if (!IsFinite() || IsZero() || IsNegative()) return 0;
  const int e = BinaryExponent();
  if (e < 0) return 0;
  const Unpacked u = Unpack(*this);
  return e >= 63 ? u.significand : u.significand >> (63 - e);
}

Extended operator*(Extended a, Extended b) {
  if (const auto special = SpecialResult(a, b)) return *special;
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
  if (const auto special = SpecialResult(a, b)) return *special;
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
  if (const auto special = SpecialResult(a, b)) return *special;
  if (a.IsInfinite() || b.IsInfinite()) {
    if (a.IsInfinite() && b.IsInfinite() && a.IsNegative() != b.IsNegative()) return DefaultNaN();
    return a.IsInfinite() ? a : b;
  }
  if (a.IsZero() && b.IsZero()) return Zero(a.IsNegative() && b.IsNegative());
  if (a.IsZero()) return Canonical(b);
  if (b.IsZero()) return Canonical(a);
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

Extended operator-(Extended a, Extended b) {
  if (const auto special = SpecialResult(a, b)) return *special;
  return a + -b;
}

std::partial_ordering operator<=>(Extended a, Extended b) {
  if (a.IsNaN() || b.IsNaN() || a.IsUnsupported() || b.IsUnsupported()) return std::partial_ordering::unordered;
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
