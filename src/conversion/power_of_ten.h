#pragma once
// Scaling by powers of ten, shared by reading numbers and by the decimal form.

#include <cstdint>

#include "conversion/extended.h"

namespace kalto::detail {

// Returns value * 10^k (value / 10^|k| when k is negative) in at most three
// rounded steps, using the extended values nearest to 10^(k mod 32),
// 10^(32 * ((k div 32) mod 16)) and 10^(512 * (k div 512)), in that order;
// entries up to 10^27 are exact, so ScaleByPowerOfTen(1, k) is the table
// entry itself for k in 0 to 31 and for the multiples of 32 and of 512. For k <= -5120 the result is zero; for
// k >= 5120 it is infinity, with the sign of value (zero stays zero).
// Overflow yields infinity and underflow a tiny value or zero.
//   ScaleByPowerOfTen(15, 2)  -> 1500
//   ScaleByPowerOfTen(15, -1) -> 1.5 (rounded)
Extended ScaleByPowerOfTen(Extended value, std::int64_t k);

}  // namespace kalto::detail
