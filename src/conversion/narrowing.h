#pragma once
// Narrowing an extended value to the double that the converter stores.

#include "conversion/extended.h"

namespace kalto {

// Rounds `value` once to the nearest double, ties to even, subnormal doubles
// included. A magnitude of 2^1024 - 2^970 or more (the first that rounds
// past the largest double), infinity among them, fails with EOverflow
// "Floating point overflow"; underflow is silent (tiny values become
// subnormal doubles or zero). A NaN gives a quiet NaN with the sign and the
// top of its significand, an unsupported pattern the default NaN
// (0xFFF8000000000000): what the x87 stores.
//   1.5 -> 1.5    about 1E400 -> throws EOverflow    about 1E-400 -> 0.0
double ToDouble(Extended value);

// The result of a double operation on finite operands: an infinite one is
// the overflow of its rounding, and fails with EOverflow as above.
//   1.5 -> 1.5    HUGE_VAL -> throws EOverflow
double FiniteResult(double result);

}  // namespace kalto
