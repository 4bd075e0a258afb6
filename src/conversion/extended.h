#pragma once
// The 80-bit extended floating-point format, in software, so that every
// number Kalto reads and writes has the same digits on every CPU.
//
// A value is a sign, a 15-bit biased exponent (bias 16383) and a 64-bit
// significand with an explicit integer bit, exactly as the x87 stores it:
//   exponent field 1 to 32766, integer bit set: normal,
//     (-1)^sign * significand * 2^(exponent - 16383 - 63);
//   exponent field 0: zero, subnormal (integer bit clear) or pseudo-denormal
//     (integer bit set), all read with an exponent of 1;
//   exponent field 32767, integer bit set: infinity (significand 2^63) or a
//     NaN, quiet when bit 62 is set, signalling when it is clear;
//   every other pattern (integer bit clear with an exponent field of 1 or
//     more: unnormals, pseudo-zeros, pseudo-infinities, pseudo-NaNs) is
//     unsupported, an invalid operand, as the x87 since the 387 reads it.
// Every operation rounds its exact result once to 64 significant bits, to
// nearest with ties to even, with gradual underflow to subnormals and
// overflow to infinity, and gives the x87's result bit for bit for every
// operand pattern, with precision control at 64 bits and every exception
// masked:
//   - an invalid operation (inf - inf, 0 * inf, 0 / 0, inf / inf) or an
//     unsupported operand gives the default NaN (sign set, significand
//     0xC000000000000000);
//   - otherwise a NaN operand gives a NaN, always quiet: of a quiet and a
//     signalling NaN the quiet one; of two of the same kind the one with
//     the larger significand, and of equal significands the positive one;
//   - a pseudo-denormal operand is read by its value, and a result is never
//     a pseudo-denormal (it is written as the normal it equals).
// Nothing here uses floating-point hardware for extended values, so nothing
// raises a floating-point exception.
//   Extended::FromInteger(3) / Extended::FromInteger(10)
//     -> bits 0x3FFD 0x999999999999999A (0.3 rounded to nearest)
//   Extended::FromDouble(0.1).SignAndExponent() -> 0x3FFB

#include <compare>
#include <cstdint>

namespace kalto {

class Extended {
 public:
  // Positive zero.
  constexpr Extended() = default;

  // The value with these bits: the sign in bit 15 of `signAndExponent`, the
  // biased exponent in bits 0 to 14. Any pattern is taken, and read as
  // the x87 reads it (above).
  static constexpr Extended FromBits(std::uint16_t signAndExponent, std::uint64_t significand) {
    Extended value;
    value.signAndExponent_ = signAndExponent;
    value.significand_ = significand;
    return value;
  }
  // Exact conversions; a signalling NaN double comes in quieted, as the
  // x87 loads it.
  static Extended FromInteger(std::int64_t value);
  static Extended FromDouble(double value);
  static Extended Infinity(bool negative = false) { return FromBits(negative ? 0xFFFF : 0x7FFF, kIntegerBit); }

  constexpr std::uint16_t SignAndExponent() const { return signAndExponent_; }
  constexpr std::uint64_t Significand() const { return significand_; }

  bool IsNegative() const { return (signAndExponent_ & 0x8000) != 0; }  // the sign bit, for zeros too
  bool IsNaN() const { return ExponentField() == kMaxExponent && significand_ > kIntegerBit; }
  bool IsSignallingNaN() const { return IsNaN() && (significand_ & kQuietBit) == 0; }
  bool IsInfinite() const { return ExponentField() == kMaxExponent && significand_ == kIntegerBit; }
  // Neither NaN, infinity nor zero, subnormal or normal: an invalid operand.
  bool IsUnsupported() const { return ExponentField() != 0 && (significand_ & kIntegerBit) == 0; }
  // Zero, subnormal, pseudo-denormal or normal.
  bool IsFinite() const { return ExponentField() != kMaxExponent && !IsUnsupported(); }
  bool IsZero() const { return ExponentField() == 0 && significand_ == 0; }
  // Zero, subnormal or pseudo-denormal: the exponent field is 0.
  bool IsZeroOrSubnormal() const { return ExponentField() == 0; }

  // e such that the magnitude lies in [2^e, 2^(e+1)), for a finite value
  // that is not zero.
  int BinaryExponent() const;

  // The nearest integer, ties to even, as an extended value (rint).
  //   2.5 -> 2    3.5 -> 4    -0.4 -> -0
  Extended RoundToInteger() const;
  // The integer part of a finite value in [0, 2^64).
  std::uint64_t ToUint64() const;

  Extended operator-() const { return FromBits(signAndExponent_ ^ 0x8000, significand_); }
  Extended Abs() const { return FromBits(signAndExponent_ & 0x7FFF, significand_); }

  friend Extended operator+(Extended a, Extended b);
  friend Extended operator-(Extended a, Extended b);  // a NaN b keeps its sign
  friend Extended operator*(Extended a, Extended b);
  friend Extended operator/(Extended a, Extended b);
  Extended& operator+=(Extended b) { return *this = *this + b; }
  Extended& operator*=(Extended b) { return *this = *this * b; }
  Extended& operator/=(Extended b) { return *this = *this / b; }

  // IEEE comparison: NaN and unsupported patterns are unordered with
  // everything, -0 equals +0.
  friend bool operator==(Extended a, Extended b) { return (a <=> b) == 0; }
  friend std::partial_ordering operator<=>(Extended a, Extended b);

 private:
  static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
  static constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;
  static constexpr int kMaxExponent = 0x7FFF;

  int ExponentField() const { return signAndExponent_ & 0x7FFF; }

  std::uint16_t signAndExponent_ = 0;
  std::uint64_t significand_ = 0;
};

}  // namespace kalto
