#pragma once
// The exact sum of results as they are shown: no binary rounding, however
// many and however large ("6,55957E18" counts as 6559570000000000000).

#include <string>
#include <string_view>

#include "conversion/number_format.h"

namespace kalto::convert {

class Total {
 public:
  // A sum written with `decimals` decimals at least (the cent, a whole
  // lira ...).
  explicit Total(int decimals = 2) : decimals_(decimals) {}

  // Adds an amount as the window reads it, a result's as written (its unit
  // left out); one with more decimals gives the sum as many.
  //   "152,45", "-0,01", "6,55957E18", " +1,5e-3"
  void Add(std::string_view amount, const NumberFormat& format);

  // The sum with its decimals, in full.
  //   "152,45" + "-0,01" -> "152,44"
  std::string Text(const NumberFormat& format) const;

 private:
  int decimals_;
  std::string positiveUnits_, negativeUnits_;  // exact decimal digits, of 10^-decimals
};

}  // namespace kalto::convert
