#pragma once
// Runs a test under each decimal separator and writes its cases with ","
// standing for that separator.

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "conversion/decimal_text.h"

namespace kalto::tests {

class SeparatorTest : public ::testing::TestWithParam<char> {
 protected:
  NumberFormat format() const { return {GetParam()}; }

  // `text` with every "," replaced by the separator under test.
  std::string Local(std::string text) const {
    std::replace(text.begin(), text.end(), ',', GetParam());
    return text;
  }
};

inline std::string SeparatorName(const ::testing::TestParamInfo<char>& info) {
  return info.param == ',' ? "Comma" : "Point";
}

}  // namespace kalto::tests
