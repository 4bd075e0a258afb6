#include "conversion/power_of_ten.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstdlib>

#include "conversion/rounding.h"

namespace kalto::detail {
namespace {

using detail::Wide;

// A non-negative big integer, exact, for building the tables at compile
// time: they are then the same whatever the compiler's own floating-point
// types are.
class BigInteger {
 public:
  constexpr explicit BigInteger(std::uint64_t value) { limbs_[0] = value; }

  // Multiplies by 10^n, up to 19 decimal places a step.
  constexpr void ScaleByPowerOfTen(int n) {
    for (; n > 0; n -= 19) {
      std::uint64_t factor = 1;
      for (int i = 0; i < n && i < 19; ++i) factor *= 10;
      Wide carry = 0;
      for (std::size_t i = 0; i < size_; ++i) {
        const Wide product = Wide{limbs_[i]} * factor + carry;
        limbs_[i] = static_cast<std::uint64_t>(product);
        carry = product >> 64;
      }
      if (carry != 0) limbs_[size_++] = static_cast<std::uint64_t>(carry);
    }
  }

  // The nearest extended value, ties to even: the top 128 bits, the rest
  // only as a sticky bit.
  constexpr Extended Nearest() const {
    const int bits = static_cast<int>(size_) * 64 - std::countl_zero(limbs_[size_ - 1]);
    const int below = std::max(bits - 128, 0);
    Wide top = 0;
    for (int i = bits - 1; i >= below; --i) top = top << 1 | (Bit(i) ? 1 : 0);
    bool sticky = false;
    for (int i = 0; i < below; ++i) sticky = sticky || Bit(i);
    const Rounded nearest = RoundToFormat(top, below, sticky, {64, 0});
    const int leading = std::countl_zero(nearest.significand);
    return Extended::FromBits(static_cast<std::uint16_t>(16383 + nearest.exponent + 63 - leading),
                              nearest.significand << leading);
  }

 private:
  constexpr bool Bit(int i) const { return i >= 0 && (limbs_[i / 64] >> (i % 64) & 1) != 0; }

  std::uint64_t limbs_[241] = {};  // least significant first; 10^4608 needs 240
  std::size_t size_ = 1;
};

// Entry j is the extended value nearest to 10^(j * step).
template <std::size_t Size>
constexpr std::array<Extended, Size> Table(int step) {
  std::array<Extended, Size> table{};
  BigInteger power(1);
  for (std::size_t j = 0; j < Size; ++j) {
    table[j] = power.Nearest();
    if (j + 1 < Size) power.ScaleByPowerOfTen(step);
  }
  return table;
}

constexpr auto kUnits = Table<32>(1);          // 10^0 .. 10^31
constexpr auto kThirtyTwos = Table<16>(32);    // 10^(32 j); index 0 is never read
constexpr auto kFiveTwelves = Table<10>(512);  // 10^(512 j); index 0 is never read

}  // namespace

Extended ScaleByPowerOfTen(Extended value, std::int64_t k) {
  if (k <= -5120) return {};
  assert(k < 5120);
  const auto n = static_cast<std::size_t>(std::llabs(k));
  const Extended units = kUnits[n % 32];
  const std::size_t thirtyTwos = (n / 32) % 16;
  const std::size_t fiveTwelves = n / 512;
  if (k >= 0) {
    value *= units;
    if (thirtyTwos != 0) value *= kThirtyTwos[thirtyTwos];
    if (fiveTwelves != 0) value *= kFiveTwelves[fiveTwelves];
  } else {
    value /= units;
    if (thirtyTwos != 0) value /= kThirtyTwos[thirtyTwos];
    if (fiveTwelves != 0) value /= kFiveTwelves[fiveTwelves];
  }
  return value;
}

}  // namespace kalto::detail
