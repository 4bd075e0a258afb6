#pragma once
// The one place that names the extended floating-point type. Every
// decimal-text operation computes in it; a software implementation of the
// same format could replace the alias without touching the algorithms.

#include <cfloat>

namespace kalto {

// The 80-bit extended format: sign, 15-bit exponent, 64-bit significand with
// an explicit integer bit. Each arithmetic step rounds to nearest, ties to even.
using Extended = long double;

static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384, "long double must be the 80-bit x87 extended format");

}  // namespace kalto
