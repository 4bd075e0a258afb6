#pragma once
// Checking the software extended type against a reference, operation by
// operation. Operand pairs are drawn by turns from the classes where
// rounding goes wrong:
// any bit pattern over the whole exponent range, results at or next to a
// tie, subnormal results and the underflow edge, the overflow edge,
// infinities, zeros and NaNs of both signs, exact integers up to 2^64, the
// powers of ten the program scales by, and NaNs with payloads (quiet and
// signalling, equal payloads of both signs) beside the patterns the x87
// reads as invalid operands or by value only (pseudo-NaNs,
// pseudo-infinities, unnormals, pseudo-zeros, pseudo-denormals).

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "bits.h"
#include "conversion/exceptions.h"
#include "conversion/extended.h"
#include "conversion/narrowing.h"
#include "conversion/power_of_ten.h"

namespace kalto::tests {

// Equal bit for bit, NaNs included.
inline bool Same(Extended a, Extended b) {
  return a.SignAndExponent() == b.SignAndExponent() && a.Significand() == b.Significand();
}

// Equal bit for bit, or both NaN: for a reference that has no NaN payloads.
inline bool SameValue(Extended a, Extended b) { return Same(a, b) || (a.IsNaN() && b.IsNaN()); }

// Pairs per operation: KALTO_DIFFERENTIAL_PAIRS, or `fallback` for the
// short run in make test.
inline long Pairs(long fallback) {
  const char* set = std::getenv("KALTO_DIFFERENTIAL_PAIRS");
  return set != nullptr ? std::atol(set) : fallback;
}

// ToDouble's result, or nothing where it fails with EOverflow.
inline std::optional<double> Narrowed(Extended value) {
  try {
    return ToDouble(value);
  } catch (const EOverflow&) {
    return std::nullopt;
  }
}

// Counts the differences of one operation, shows the first few, prints the
// count and fails the test unless it is 0.
class Differences {
 public:
  explicit Differences(const char* operation) : operation_(operation) {}
  ~Differences() {
    std::printf("%s: %ld pairs, %ld differences\n", operation_, checked_, count_);
    EXPECT_EQ(count_, 0) << operation_;
  }
  Differences(const Differences&) = delete;
  Differences& operator=(const Differences&) = delete;

  void Check(bool same, const std::string& what) {
    ++checked_;
    if (!same && ++count_ <= 5) ADD_FAILURE() << operation_ << ": " << what;
  }

 private:
  const char* operation_;
  long checked_ = 0;
  long count_ = 0;
};

enum class Operation { Add, Multiply, Divide };

class OperandSource {
 public:
  explicit OperandSource(std::uint64_t seed) : random_(seed) {}

  std::pair<Extended, Extended> Pair(Operation operation) {
    switch (turn_++ % 8) {
      case 0: return {AnyPattern(), AnyPattern()};
      case 1: return NearTie(operation);
      case 2: return AtEdge(operation, -16382 - 63, 140);  // subnormal results, underflow
      case 3: return AtEdge(operation, 16383, 4);          // overflow
      case 4: return Special();
      case 5: return {Integer(), Integer()};
      case 6: return {Signed(PowerOfTen()), Random() % 2 ? PowerOfTen() : AnyPattern()};
      default: return NaNsAndOddPatterns();
    }
  }

  // One operand, from any class.
  Extended One() { return Pair(Operation::Add).first; }

  std::uint64_t Random() { return random_(); }

 private:
  // A canonical value: sign, exponent field and significand at random; the
  // integer bit set exactly when the exponent field is not 0.
  Extended AnyPattern() {
    const auto field = static_cast<std::uint16_t>(Random() % 0x8000);
    return WithField(field, Random());
  }

  Extended WithField(std::uint16_t field, std::uint64_t significand) {
    if (field == 0x7FFF) field = 0x7FFE;  // infinities and NaNs have their own class
    significand = field == 0 ? significand & ~kIntegerBit : significand | kIntegerBit;
    return Extended::FromBits(static_cast<std::uint16_t>((Random() % 2 ? 0x8000 : 0) | field), significand);
  }

  // A significand with `bits` significant bits, the top one the integer bit.
  std::uint64_t Short(int bits) {
    const std::uint64_t top = Random() | kIntegerBit | std::uint64_t{1} << (64 - bits);
    return bits >= 64 ? top : top & ~((std::uint64_t{1} << (64 - bits)) - 1);
  }

  std::uint16_t Field(int unbiased) { return static_cast<std::uint16_t>(std::clamp(unbiased + 16383, 1, 0x7FFE)); }

  // Operands whose exact result has a few bits more than 64, so that it
  // often lies on a tie or one unit away.
  std::pair<Extended, Extended> NearTie(Operation operation) {
    const int e = static_cast<int>(Random() % 200) - 100;
    switch (operation) {
      case Operation::Multiply: {
        const int bits = 20 + static_cast<int>(Random() % 30);
        return {WithField(Field(e), Short(bits)),
                WithField(Field(-e), Short(64 - bits + static_cast<int>(Random() % 4)))};
      }
      case Operation::Divide: {
        // a = q * b, one unit off or not, so the quotient is q or next to it.
        const int bits = 20 + static_cast<int>(Random() % 30);
        const Extended b = WithField(Field(e), Short(64 - bits));
        const Extended q = Extended::FromBits(Field(-e), Short(bits));
        const Extended a = q * b.Abs();
        std::uint64_t significand = a.Significand();
        if (Random() % 3 == 0 && significand != kIntegerBit)
          --significand;
        else if (Random() % 2 == 0 && significand != ~std::uint64_t{0})
          ++significand;
        return {Extended::FromBits(a.SignAndExponent(), significand), b};
      }
      case Operation::Add:
      default: {
        const Extended a = WithField(Field(e), Random());
        const int gap = 60 + static_cast<int>(Random() % 8);
        return {a, WithField(Field(e - gap), Short(1 + static_cast<int>(Random() % 6)))};
      }
    }
  }

  // Operands whose result's exponent lies within `spread` of `unbiased`.
  std::pair<Extended, Extended> AtEdge(Operation operation, int unbiased, int spread) {
    const int target = unbiased + static_cast<int>(Random() % static_cast<std::uint64_t>(2 * spread + 1)) - spread;
    switch (operation) {
      case Operation::Multiply: {
        const int e = static_cast<int>(Random() % 16000) * (target < 0 ? -1 : 1) / 2;
        return {WithField(Field(e), Random()), WithField(Field(target - e), Random())};
      }
      case Operation::Divide: {
        const int e = static_cast<int>(Random() % 16000) * (target < 0 ? -1 : 1) / 2;
        return {WithField(Field(target + e), Random()), WithField(Field(e), Random())};
      }
      case Operation::Add:
      default: {
        // Tiny operands (subnormal ones among them), or two near the largest.
        const auto field = [&] {
          return static_cast<std::uint16_t>(target < 0 ? Random() % 3 : 0x7FFE - Random() % 3);
        };
        return {WithField(field(), Random()), WithField(field(), Random())};
      }
    }
  }

  std::pair<Extended, Extended> Special() {
    const auto special = [&]() -> Extended {
      switch (Random() % 4) {
        case 0: return Signed(Extended());
        case 1: return Extended::Infinity(Random() % 2 != 0);
        case 2: return Extended::FromBits(Random() % 2 ? 0xFFFF : 0x7FFF, kIntegerBit | (Random() >> 2) | 1);
        default: return AnyPattern();
      }
    };
    return {special(), special()};
  }

  // Two NaNs, a NaN and a number, or an odd pattern and anything.
  std::pair<Extended, Extended> NaNsAndOddPatterns() {
    const Extended nan = NaN();
    switch (Random() % 5) {
      case 0: return {nan, NaN()};
      case 1: return {nan, -nan};  // equal payloads, both signs
      case 2: {
        const Extended other = Extended::FromBits(nan.SignAndExponent(), nan.Significand() ^ kQuietBit);
        return {nan, Random() % 2 ? other : -other};  // the same payload, quiet against signalling
      }
      case 3: return Random() % 2 ? std::pair{nan, AnyPattern()} : std::pair{AnyPattern(), nan};
      default: {
        const Extended odd = OddPattern();
        const Extended other = Random() % 3 == 0 ? OddPattern() : Random() % 2 ? nan : AnyPattern();
        return Random() % 2 ? std::pair{odd, other} : std::pair{other, odd};
      }
    }
  }

  // A NaN of either sign and kind, with a payload of any width.
  Extended NaN() {
    std::uint64_t payload = Random() >> (Random() % 62) & ~(kIntegerBit | kQuietBit);
    if (Random() % 2) payload |= kQuietBit;
    if (payload == 0) payload = 1;  // signalling needs a payload bit
    return Extended::FromBits(Random() % 2 ? 0xFFFF : 0x7FFF, kIntegerBit | payload);
  }

  // A pattern outside the canonical encodings.
  Extended OddPattern() {
    const auto sign = static_cast<std::uint16_t>(Random() % 2 ? 0x8000 : 0);
    const std::uint64_t fraction = Random() >> (Random() % 64) & ~kIntegerBit;
    switch (Random() % 5) {
      case 0: return Extended::FromBits(sign | 0x7FFF, fraction | 1);  // pseudo-NaN
      case 1: return Extended::FromBits(sign | 0x7FFF, 0);             // pseudo-infinity
      case 2:                                                          // unnormal
        return Extended::FromBits(static_cast<std::uint16_t>(sign | (1 + Random() % 0x7FFE)), fraction | 1);
      case 3: return Extended::FromBits(static_cast<std::uint16_t>(sign | (1 + Random() % 0x7FFE)), 0);  // pseudo-zero
      default: return Extended::FromBits(sign, kIntegerBit | fraction);  // pseudo-denormal
    }
  }

  Extended Integer() {
    const int bits = 1 + static_cast<int>(Random() % 64);
    const std::uint64_t value =
        bits == 64 ? Random() | kIntegerBit : (Random() >> (64 - bits)) | std::uint64_t{1} << (bits - 1);
    return Signed(Extended::FromBits(static_cast<std::uint16_t>(16383 + bits - 1), value << std::countl_zero(value)));
  }

  // A table entry: 10^k for k in 0 to 31, or a multiple of 32 or of 512.
  Extended PowerOfTen() {
    const std::int64_t k = Random() % 3 == 0   ? static_cast<std::int64_t>(Random() % 32)
                           : Random() % 2 == 0 ? static_cast<std::int64_t>(Random() % 16) * 32
                                               : static_cast<std::int64_t>(Random() % 10) * 512;
    return detail::ScaleByPowerOfTen(Extended::FromInteger(1), k);
  }

  Extended Signed(Extended value) { return Random() % 2 ? -value : value; }

  static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
  static constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;
  std::mt19937_64 random_;
  unsigned turn_ = 0;
};

}  // namespace kalto::tests
