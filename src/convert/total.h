#pragma once
// The exact sum of results as they are shown: no binary rounding, however
// many and however large ("6,55957E18" counts as 6559570000000000000).

#include <string>
#include <string_view>

#include "conversion/number_format.h"

namespace kalto::convert {

class Total {
 public:
  // Adds a result's amount as written (its unit left out): two decimals at
  // most, or an integer in the exponent form.
  //   "152,45", "-0,01", "6,55957E18"
  void Add(std::string_view amount, const NumberFormat& format);

  // The sum with two decimals, in full.
  //   "152,45" + "-0,01" -> "152,44"
  std::string Text(const NumberFormat& format) const;

 private:
  std::string positiveCents_, negativeCents_;  // exact decimal digits
};

}  // namespace kalto::convert
