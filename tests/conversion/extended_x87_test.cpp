// The software extended type against the x87, operation by operation, on
// operand pairs from every class of extended_differential.h, bit for bit,
// NaNs included. Built on x86 only.
// KALTO_DIFFERENTIAL_PAIRS sets the number of pairs per operation (a short
// run by default; the long run in docs/performance.md sets 100000000).

#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "conversion/decimal_text.h"
#include "extended_differential.h"

namespace kalto {
namespace {

static_assert(sizeof(long double) >= 10, "the x87's 80-bit format");

long double Hardware(Extended value) {
  unsigned char bytes[sizeof(long double)] = {};
  const std::uint64_t significand = value.Significand();
  const std::uint16_t signAndExponent = value.SignAndExponent();
  std::memcpy(bytes, &significand, 8);
  std::memcpy(bytes + 8, &signAndExponent, 2);
  long double result = 0;
  std::memcpy(&result, bytes, sizeof result);
  return result;
}

Extended Software(long double value) {
  unsigned char bytes[sizeof(long double)];
  std::memcpy(bytes, &value, sizeof bytes);
  std::uint64_t significand = 0;
  std::uint16_t signAndExponent = 0;
  std::memcpy(&significand, bytes, 8);
  std::memcpy(&signAndExponent, bytes + 8, 2);
  return Extended::FromBits(signAndExponent, significand);
}

using tests::Bits;
using tests::Differences;
using tests::Same;

long Pairs() { return tests::Pairs(200'000); }

void CheckOperation(const char* name, tests::Operation operation, Extended (*software)(Extended, Extended),
                    long double (*hardware)(long double, long double)) {
  tests::OperandSource source(std::hash<std::string>{}(name));
  Differences differences(name);
  for (long i = 0, n = Pairs(); i < n; ++i) {
    const auto [a, b] = source.Pair(operation);
    const Extended mine = software(a, b);
    const Extended x87 = Software(hardware(Hardware(a), Hardware(b)));
    differences.Check(Same(mine, x87), Bits(a) + " " + Bits(b) + " gives " + Bits(mine) + ", the x87 " + Bits(x87));
  }
}

TEST(ExtendedAgainstX87, Add) {
  CheckOperation(
      "add", tests::Operation::Add, [](Extended a, Extended b) { return a + b; },
      [](long double a, long double b) { return a + b; });
}

TEST(ExtendedAgainstX87, Subtract) {
  CheckOperation(
      "subtract", tests::Operation::Add, [](Extended a, Extended b) { return a - b; },
      [](long double a, long double b) { return a - b; });
}

TEST(ExtendedAgainstX87, Multiply) {
  CheckOperation(
      "multiply", tests::Operation::Multiply, [](Extended a, Extended b) { return a * b; },
      [](long double a, long double b) { return a * b; });
}

TEST(ExtendedAgainstX87, Divide) {
  CheckOperation(
      "divide", tests::Operation::Divide, [](Extended a, Extended b) { return a / b; },
      [](long double a, long double b) { return a / b; });
}

TEST(ExtendedAgainstX87, Compare) {
  tests::OperandSource source(1);
  Differences differences("compare");
  for (long i = 0, n = Pairs(); i < n; ++i) {
    auto [a, b] = source.Pair(tests::Operation::Add);
    if (i % 4 == 0) b = a;  // equal operands too
    const long double x = Hardware(a), y = Hardware(b);
    const auto order = a <=> b;
    const bool same = (order == std::partial_ordering::less) == (x < y) &&
                      (order == std::partial_ordering::greater) == (x > y) &&
                      (order == std::partial_ordering::equivalent) == (x == y);
    differences.Check(same, Bits(a) + " " + Bits(b));
  }
}

TEST(ExtendedAgainstX87, UnaryOperations) {
  tests::OperandSource source(2);
  Differences rounding("round to integer"), exponent("binary exponent"), toInteger("to uint64"), narrowing("to double"),
      fromDouble("from double"), fromInteger("from integer");
  for (long i = 0, n = Pairs(); i < n; ++i) {
    Extended a = source.One();
    if (i % 4 == 0) {
      // Where doubles turn subnormal or overflow.
      const int unbiased =
          i % 8 == 0 ? -1090 + static_cast<int>(source.Random() % 80) : 1020 + static_cast<int>(source.Random() % 6);
      a = Extended::FromBits(static_cast<std::uint16_t>((source.Random() % 2 ? 0x8000 : 0) | (16383 + unbiased)),
                             source.Random() | std::uint64_t{1} << 63);
    }
    const long double x = Hardware(a);
    rounding.Check(Same(a.RoundToInteger(), Software(std::rint(x))), Bits(a));
    if (a.IsFinite() && !a.IsZero()) exponent.Check(a.BinaryExponent() == std::ilogb(x), Bits(a));
    const long double whole = std::trunc(std::fabs(x));
    if (a.IsFinite() && whole < 0x1p64L) {
      toInteger.Check(a.Abs().ToUint64() == static_cast<std::uint64_t>(whole), Bits(a));
    }

    // Narrowing: the hardware's rounding below the bound, EOverflow from it on.
    const std::optional<double> mine = tests::Narrowed(a);
    const double reference = static_cast<double>(x);
    const bool beyond = !std::isnan(x) && std::fabs(x) >= 0x1p1024L - 0x1p970L;
    narrowing.Check(
        !mine == beyond && (beyond || std::bit_cast<std::uint64_t>(*mine) == std::bit_cast<std::uint64_t>(reference)),
        Bits(a));

    std::uint64_t bits = source.Random();
    double d = 0;
    std::memcpy(&d, &bits, sizeof d);
    if (i % 3 == 0) d = static_cast<double>(x);  // doubles near the operand classes, subnormals among them
    if (i % 5 == 0) {                            // NaNs of both kinds and signs, with payloads
      bits = (bits & 0x800FFFFFFFFFFFFF) | 0x7FF0000000000000 | (bits & 0xFFFFFFFFFFFFF ? 0 : 1);
      std::memcpy(&d, &bits, sizeof d);
    }
    fromDouble.Check(Same(Extended::FromDouble(d), Software(static_cast<long double>(d))), std::to_string(d));

    const auto integer = static_cast<std::int64_t>(source.Random() >> (source.Random() % 64));
    const std::int64_t signedInteger = i % 2 ? -integer : integer;
    fromInteger.Check(Same(Extended::FromInteger(signedInteger), Software(static_cast<long double>(signedInteger))),
                      std::to_string(signedInteger));
  }
}

// The tables hold the extended values nearest to their powers of ten, as
// the compiler's own correctly rounded literals give them on this CPU.
TEST(ExtendedAgainstX87, PowerOfTenTables) {
  const Extended one = Extended::FromInteger(1);
  for (int k = 0; k <= 4608; ++k) {
    const bool entry = k < 32 || (k % 32 == 0 && k < 512) || k % 512 == 0;
    if (!entry) continue;
    const long double literal = std::strtold(("1e" + std::to_string(k)).c_str(), nullptr);
    EXPECT_TRUE(Same(detail::ScaleByPowerOfTen(one, k), Software(literal))) << k;
  }
}

// Up to 19 digits and a scale of at most 27 take a single rounding, so the
// C library's correctly rounded strtold is an independent oracle.
TEST(ExtendedAgainstX87, ReadingAgreesWithCorrectRoundingWhereExact) {
  const char* texts[] = {
      "123.456",  "0.1",   "1e27",  "9007199254740993",    "3.14159265358979323", "123456789012345678e-10", "6.55957",
      "0.787564", "1e-27", "42e-3", "18446744073709551615"};
  for (const char* text : texts) {
    EXPECT_TRUE(Same(TextToNumber(text, NumberFormat{'.'}), Software(std::strtold(text, nullptr)))) << text;
  }
}

}  // namespace
}  // namespace kalto
