#pragma once
// The exact sum of results as they are shown: no binary rounding, however
// many and however large ("6,55957E18" counts as 6559570000000000000).

#include <string>
#include <string_view>

#include "conversion/number_format.h"

namespace kalto::convert {

class Total {
 public:
  // A sum of results written with `decimals` decimals (the cent, a whole
  // lira ...).
  explicit Total(int decimals = 2) : decimals_(decimals) {}

  // Adds a result's amount as written (its unit left out): `decimals`
  // decimals at most, or an integer in the exponent form.
  //   "152,45", "-0,01", "6,55957E18"
  void Add(std::string_view amount, const NumberFormat& format);

  // The sum with its decimals, in full.
  //   "152,45" + "-0,01" -> "152,44"
  std::string Text(const NumberFormat& format) const;

 private:
  int decimals_;
  std::string positiveUnits_, negativeUnits_;  // exact decimal digits, of 10^-decimals
};

}  // namespace kalto::convert
