#pragma once
// Exact decimal arithmetic on non-negative integers of any size, held as
// their decimal digits, most significant first, without leading zeros (""
// is zero). Enough for the euro's legal conversions: products and quotients
// by a rate's digits, sums, and one rounding to a count of decimals.
//   Times("125", 8) -> "1000"    DividedBy("1000", 8) -> {"125", 0}
//   RoundedOff("12345", 2) -> "123"    RoundedOff("12350", 2) -> "124"

#include <cstdint>
#include <string>
#include <string_view>

namespace kalto::exact {

struct Quotient {
  std::string digits;
  std::uint32_t remainder = 0;
};

// Strips leading zeros: "007" -> "7", "000" -> "".
std::string Trimmed(std::string_view digits);

std::string Times(std::string_view digits, std::uint32_t factor);
Quotient DividedBy(std::string_view digits, std::uint32_t divisor);  // divisor above 0
std::string Plus(std::string_view a, std::string_view b);
std::string Minus(std::string_view a, std::string_view b);  // a at least b
int Compare(std::string_view a, std::string_view b);        // -1, 0 or 1

// `digits` / 10^count, rounded half up (away from zero for a magnitude).
std::string RoundedOff(std::string_view digits, std::size_t count);

// `digits` * 10^count.
std::string Shifted(std::string_view digits, std::size_t count);

}  // namespace kalto::exact
