#pragma once
// The decimal form of an extended value: the common first step of both
// renderings in decimal_text.h.

#include <cstdint>
#include <string>

#include "conversion/extended.h"

namespace kalto::detail {

struct DecimalForm {
  enum class Kind { Finite, Infinite, NaN };
  Kind kind = Kind::Finite;
  int exponent = 0;  // E: the value is 0.d1 d2 ... dn * 10^E
  bool negative = false;
  std::string digits;  // 0 to 18 digits, no trailing "0"; empty means zero
};

inline constexpr int kNoDecimalLimit = 1 << 20;

// Rounds |value| to its 18-significant-digit decimal expansion (ties to
// even), then rounds that half away from zero to at most `precision`
// significant digits (at most 18) and at most `decimals` digits after the
// decimal point. A value that rounds to zero, zero itself and subnormal
// values give E = 0, no digits and no sign. A NaN or an unsupported pattern
// (extended.h) gives the kind NaN.
//   ToDecimalForm(152.449, 18, 2)   -> E 3, "15245"
//   ToDecimalForm(0.004, 18, 2)     -> E 0, ""
//   ToDecimalForm(2.0/3, 15, none)  -> E 0, "666666666666667"
DecimalForm ToDecimalForm(Extended value, int precision, int decimals);

// The decimal digits of n, left-padded with "0" to at least `width`.
//   (42, 1) -> "42"    (42, 4) -> "0042"    (0, 1) -> "0"
std::string DecimalDigits(std::uint64_t n, int width);

}  // namespace kalto::detail
