#pragma once
// Scaling by powers of ten, shared by reading numbers and by the decimal form.

#include <cstdint>

#include "conversion/extended.h"

namespace kalto::detail {

// Returns value * 10^k (value / 10^|k| when k is negative) in at most three
// rounded steps, using the extended values nearest to 10^(k mod 32),
// 10^(32 * ((k div 32) mod 16)) and 10^(512 * (k div 512)), in that order;
// entries up to 10^27 are exact, so ScaleByPowerOfTen(1, k) is the table
// entry itself for k in 0 to 31 and for the multiples of 32 and of 512.
// For k <= -5120 the result is zero. k must be below 5120, which every
// caller's range keeps it: a read exponent is at most 4999, and the decimal
// form scales by at most 18 + 4951. Overflow yields infinity and underflow a
// tiny value or zero.
//   ScaleByPowerOfTen(15, 2)  -> 1500
//   ScaleByPowerOfTen(15, -1) -> 1.5 (rounded)
Extended ScaleByPowerOfTen(Extended value, std::int64_t k);

}  // namespace kalto::detail
