// The software extended type against MPFR, a reference that is no
// hardware: 64-bit precision with the extended format's exponent range and
// gradual underflow (mpfr_subnormalize), on operand pairs from every class
// of extended_differential.h. MPFR has no NaN payloads and no invalid
// encodings: an unsupported operand goes in as a NaN, and a NaN result
// matches any NaN; the x87 test checks which NaN. KALTO_DIFFERENTIAL_PAIRS
// sets the number of pairs per operation.

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include <gmp.h>
#include <gtest/gtest.h>
#include <mpfr.h>

#include "extended_differential.h"

namespace kalto {
namespace {

// One MPFR number at the extended format's precision.
class Reference {
 public:
  Reference() { mpfr_init2(value_, 64); }
  explicit Reference(Extended x) : Reference() { Set(x); }
  ~Reference() { mpfr_clear(value_); }
  Reference(const Reference&) = delete;
  Reference& operator=(const Reference&) = delete;

  mpfr_ptr get() { return value_; }

  void Set(Extended x) {
    const int sign = x.IsNegative() ? -1 : 1;
    if (x.IsNaN() || x.IsUnsupported()) {
      mpfr_set_nan(value_);
    } else if (x.IsInfinite()) {
      mpfr_set_inf(value_, sign);
    } else if (x.IsZero()) {
      mpfr_set_zero(value_, sign);
    } else {
      const int field = x.SignAndExponent() & 0x7FFF;
      mpfr_set_ui_2exp(value_, x.Significand(), (field == 0 ? 1 : field) - 16383 - 63, MPFR_RNDN);
      if (sign < 0) mpfr_neg(value_, value_, MPFR_RNDN);
    }
  }

  // Exact: the value has 64 bits at most and lies in the extended range.
  Extended Get() {
    const bool negative = mpfr_signbit(value_) != 0;
    if (mpfr_nan_p(value_)) return Extended::FromBits(0xFFFF, 0xC000000000000000);
    if (mpfr_inf_p(value_)) return Extended::Infinity(negative);
    const std::uint16_t sign = negative ? 0x8000 : 0;
    if (mpfr_zero_p(value_)) return Extended::FromBits(sign, 0);
    mpz_t integer;
    mpz_init(integer);
    long exponent = mpfr_get_z_2exp(integer, value_);
    mpz_abs(integer, integer);
    std::uint64_t significand = mpz_get_ui(integer);
    mpz_clear(integer);
    const int shift = std::countl_zero(significand);
    significand <<= shift;
    exponent -= shift;
    long field = exponent + 63 + 16383;
    if (field <= 0) {  // subnormal: the exponent field 0 reads as 1
      significand >>= 1 - field;
      field = 0;
    }
    return Extended::FromBits(static_cast<std::uint16_t>(sign | field), significand);
  }

  // Rounds a result computed with ternary value `ternary` to the extended
  // format's subnormal precision, as the format rounds once.
  void Subnormalize(int ternary) { mpfr_subnormalize(value_, ternary, MPFR_RNDN); }

 private:
  mpfr_t value_;
};

class ExtendedAgainstMpfr : public ::testing::Test {
 protected:
  void SetUp() override {
    // Exponents as MPFR counts them (0.1b * 2^e): the smallest subnormal is
    // 2^-16445, the largest finite value just below 2^16384.
    mpfr_set_emin(-16444);
    mpfr_set_emax(16384);
  }
  void TearDown() override {
    mpfr_set_emin(mpfr_get_emin_min());
    mpfr_set_emax(mpfr_get_emax_max());
  }
};

using tests::Bits;
using tests::Differences;
using tests::Same;
using tests::SameValue;

long Pairs() { return tests::Pairs(100'000); }

using MpfrOperation = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

void CheckOperation(const char* name, tests::Operation operation, Extended (*software)(Extended, Extended),
                    MpfrOperation reference) {
  tests::OperandSource source(std::hash<std::string>{}(name) + 1);
  Differences differences(name);
  for (long i = 0, n = Pairs(); i < n; ++i) {
    const auto [a, b] = source.Pair(operation);
    Reference x(a), y(b), result;
    result.Subnormalize(reference(result.get(), x.get(), y.get(), MPFR_RNDN));
    const Extended mine = software(a, b);
    const Extended theirs = result.Get();
    differences.Check(SameValue(mine, theirs),
                      Bits(a) + " " + Bits(b) + " gives " + Bits(mine) + ", MPFR " + Bits(theirs));
  }
}

TEST_F(ExtendedAgainstMpfr, Add) {
  CheckOperation(
      "add", tests::Operation::Add, [](Extended a, Extended b) { return a + b; }, mpfr_add);
}

TEST_F(ExtendedAgainstMpfr, Subtract) {
  CheckOperation(
      "subtract", tests::Operation::Add, [](Extended a, Extended b) { return a - b; }, mpfr_sub);
}

TEST_F(ExtendedAgainstMpfr, Multiply) {
  CheckOperation(
      "multiply", tests::Operation::Multiply, [](Extended a, Extended b) { return a * b; }, mpfr_mul);
}

TEST_F(ExtendedAgainstMpfr, Divide) {
  CheckOperation(
      "divide", tests::Operation::Divide, [](Extended a, Extended b) { return a / b; }, mpfr_div);
}

TEST_F(ExtendedAgainstMpfr, RoundToIntegerAndNarrowing) {
  tests::OperandSource source(3);
  Differences rounding("round to integer"), narrowing("to double");
  Reference bound(Extended::FromBits(0x43FE, 0xFFFFFFFFFFFFFC00));  // 2^1024 - 2^970
  for (long i = 0, n = Pairs(); i < n; ++i) {
    const Extended a = source.One();
    Reference x(a), rounded;
    rounded.Subnormalize(mpfr_rint(rounded.get(), x.get(), MPFR_RNDN));
    rounding.Check(SameValue(a.RoundToInteger(), rounded.Get()), Bits(a));

    // To double: MPFR rounds once to 53 bits, subnormal doubles included.
    if (!a.IsFinite() && !a.IsInfinite()) continue;
    const double reference = mpfr_get_d(x.get(), MPFR_RNDN);
    const bool beyond = mpfr_cmpabs(x.get(), bound.get()) >= 0;
    const std::optional<double> mine = tests::Narrowed(a);
    narrowing.Check(
        !mine == beyond && (beyond || std::bit_cast<std::uint64_t>(*mine) == std::bit_cast<std::uint64_t>(reference)),
        Bits(a));
  }
}

// Every table entry is 10^k correctly rounded: 0 to 31, multiples of 32
// below 512, multiples of 512 up to 4608.
TEST_F(ExtendedAgainstMpfr, PowerOfTenTables) {
  const Extended one = Extended::FromInteger(1);
  for (int k = 0; k <= 4608; ++k) {
    if (!(k < 32 || (k % 32 == 0 && k < 512) || k % 512 == 0)) continue;
    Reference power;
    mpfr_ui_pow_ui(power.get(), 10, static_cast<unsigned long>(k), MPFR_RNDN);
    EXPECT_TRUE(Same(detail::ScaleByPowerOfTen(one, k), power.Get())) << k;
  }
}

}  // namespace
}  // namespace kalto
