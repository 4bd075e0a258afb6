#pragma once
// Narrowing an extended value to the double that the converter stores.

#include "conversion/extended.h"

namespace kalto {

// Rounds `value` to the nearest double. A magnitude of 2^1024 - 2^970 or more
// (the first that rounds past the largest double) fails with EOverflow
// "Floating point overflow"; underflow is silent (tiny values become
// subnormal doubles or zero).
//   ToDouble(1.5L)     -> 1.5
//   ToDouble(1E400L)   -> throws EOverflow
//   ToDouble(1E-400L)  -> 0.0
double ToDouble(Extended value);

}  // namespace kalto
