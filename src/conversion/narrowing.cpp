#include "conversion/narrowing.h"

#include <cmath>

#include "conversion/exceptions.h"

namespace kalto {

double ToDouble(Extended value) {
  // Halfway between the largest double and 2^1024: this and everything above
  // rounds to infinity.
  static constexpr Extended kOverflowBound = 0x1p1024L - 0x1p970L;
  if (std::fabs(value) >= kOverflowBound) throw EOverflow("Floating point overflow");
  return static_cast<double>(value);
}

}  // namespace kalto
