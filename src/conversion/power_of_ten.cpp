#include "conversion/power_of_ten.h"

#include <cstdlib>
#include <limits>

namespace kalto::detail {
namespace {

// Each entry is the literal's correctly rounded extended value.
constexpr Extended kUnits[32] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L,
                                 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L,
                                 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L};

// Index j holds 10^(32 * j); index 0 is never read (that step is skipped).
constexpr Extended kThirtyTwos[16] = {1e0L,   1e32L,  1e64L,  1e96L,  1e128L, 1e160L, 1e192L, 1e224L,
                                      1e256L, 1e288L, 1e320L, 1e352L, 1e384L, 1e416L, 1e448L, 1e480L};

// Index j holds 10^(512 * j); index 0 is never read.
constexpr Extended kFiveTwelves[10] = {1e0L,    1e512L,  1e1024L, 1e1536L, 1e2048L,
                                       1e2560L, 1e3072L, 1e3584L, 1e4096L, 1e4608L};

}  // namespace

Extended ScaleByPowerOfTen(Extended value, std::int64_t k) {
  if (k <= -5120) return 0;
  if (k >= 5120) return value == 0 ? value : value * std::numeric_limits<Extended>::infinity();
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
